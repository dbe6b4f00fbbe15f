#include "engine/platform/FramePacer.h"

#include <algorithm>

namespace eng::platform {

FramePacer::FramePacer(std::optional<int> requestedFps, bool vsync, int displayHz)
    : focusedFps_(requestedFps ? *requestedFps : (vsync && displayHz > 0 ? displayHz : DEFAULT_FPS)), vsync_(vsync)
{
}

int FramePacer::framesPerSecond() const { return focused_ ? focusedFps_ : std::min(focusedFps_, UNFOCUSED_FPS); }

double FramePacer::sleepAfter(double spentSeconds) const
{
    double left = 1.0 / framesPerSecond() - spentSeconds;
    // The next present waits for the display anyway; sleeping to the last
    // millisecond could miss the blank and halve the rate.
    if (vsync_) left -= VSYNC_SLACK_SECONDS;
    return std::max(0.0, left);
}

} // namespace eng::platform
