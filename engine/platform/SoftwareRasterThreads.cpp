/*
 * Turns the largest screen's size into a helper thread count and hands it to Mesa through the
 * process environment.
 */
#include "engine/platform/SoftwareRasterThreads.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace eng::platform {

namespace {
constexpr const char* THREADS_VARIABLE = "LP_NUM_THREADS";
} // namespace

int softwareRasterThreads(Size screenPixels, Size design)
{
    // For a 640 by 1136 design, a 3840 by 2160 screen has a band about 1217 wide, 2.6 million
    // pixels, which gives 2 threads; 1920 by 1080 gives 0.
    if (design.height <= 0.f || screenPixels.height <= 0.f) return 0;
    const float bandWidth = std::min(screenPixels.width, screenPixels.height * design.width / design.height);
    const float bandPixels = bandWidth * screenPixels.height;
    return static_cast<int>(std::floor(bandPixels / SOFTWARE_PIXELS_PER_THREAD));
}

bool limitSoftwareRasterThreads(Size largestScreenPixels, Size design)
{
    if (std::getenv(THREADS_VARIABLE) != nullptr) return false;
    const std::string threads = std::to_string(softwareRasterThreads(largestScreenPixels, design));
    return setenv(THREADS_VARIABLE, threads.c_str(), 1) == 0;
}

// Removes the variable whoever set it, so call it only after limitSoftwareRasterThreads returned
// true.
void withdrawSoftwareRasterThreads() { unsetenv(THREADS_VARIABLE); }

} // namespace eng::platform
