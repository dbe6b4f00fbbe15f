#include "engine/platform/FramePacer.h"

#include <algorithm>

namespace eng::platform {

namespace {

int automaticFps(bool vsync, int displayHz, bool software)
{
    if (software) return FramePacer::SOFTWARE_FPS;
    return vsync && displayHz > 0 ? displayHz : FramePacer::DEFAULT_FPS;
}

} // namespace

FramePacer::FramePacer(std::optional<int> requestedFps, bool vsync, int displayHz, bool software)
    : automaticFps_(automaticFps(vsync, displayHz, software)), focusedFps_(requestedFps.value_or(automaticFps_)),
      unfocusedFps_(software ? UNFOCUSED_SOFTWARE_FPS : UNFOCUSED_FPS), vsync_(vsync)
{
}

void FramePacer::request(std::optional<int> fps) { focusedFps_ = fps && *fps > 0 ? *fps : automaticFps_; }

int FramePacer::framesPerSecond() const { return focused_ ? focusedFps_ : std::min(focusedFps_, unfocusedFps_); }

double FramePacer::sleepAfter(double spentSeconds) const
{
    double left = 1.0 / framesPerSecond() - spentSeconds;
    // The next present waits for the display anyway; sleeping to the last
    // millisecond could miss the blank and halve the rate.
    if (vsync_) left -= VSYNC_SLACK_SECONDS;
    return std::max(0.0, left);
}

} // namespace eng::platform
