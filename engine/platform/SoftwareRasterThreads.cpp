#include "engine/platform/SoftwareRasterThreads.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace eng::platform {

int softwareRasterThreads(Size screenPixels, Size design)
{
    if (design.height <= 0.f || screenPixels.height <= 0.f) return 0;
    const float bandWidth = std::min(screenPixels.width, screenPixels.height * design.width / design.height);
    const float bandPixels = bandWidth * screenPixels.height;
    return static_cast<int>(std::floor(bandPixels / SOFTWARE_PIXELS_PER_THREAD));
}

void limitSoftwareRasterThreads(Size largestScreenPixels, Size design)
{
    const std::string threads = std::to_string(softwareRasterThreads(largestScreenPixels, design));
    setenv("LP_NUM_THREADS", threads.c_str(), 0);
}

} // namespace eng::platform
