#pragma once
// Runs whole frames of the director at 60 a second, as the hosts do, so actions,
// timers and fades in a test move as they would in the game.

#include "engine/scene/Director.h"

namespace fixture {

inline void runSeconds(double seconds)
{
    const int frames = static_cast<int>(seconds * 60.0 + 0.5);
    for (int i = 0; i < frames; ++i)
        eng::Director::getInstance()->drawScene(1.f / 60.f);
}

} // namespace fixture
