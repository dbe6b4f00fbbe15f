#pragma once
// Runs whole frames of the director at 60 a second, as the hosts do, so actions,
// timers and fades in a test move as they would in the game.

#include "engine/scene/Director.h"

namespace fixture {

inline constexpr float kFrameSeconds = 1.f / 60.f;

inline void frames(int count)
{
    for (int i = 0; i < count; ++i)
        eng::Director::getInstance()->drawScene(kFrameSeconds);
}

inline void runSeconds(double seconds) { frames(static_cast<int>(seconds * 60.0 + 0.5)); }

} // namespace fixture
