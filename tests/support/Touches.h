#pragma once
// A finger on the screen as the hosts report it, with whole frames between its
// phases where a player's finger would take them, so a test taps and drags as a
// player does. Points are design points, origin bottom-left.

#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "support/FrameSteps.h"

namespace fixture {

inline void touch(eng::TouchPhase phase, eng::Vec2 at, int finger = 1)
{
    eng::Director::getInstance()->getEventDispatcher()->dispatchTouch(phase, finger, at);
}

// Down and up within one frame.
inline void tap(eng::Vec2 at, int finger = 1)
{
    touch(eng::TouchPhase::Began, at, finger);
    touch(eng::TouchPhase::Ended, at, finger);
}

// Down, one frame, up, then `framesAfter` frames: the headless script's `tap`.
inline void tapOverFrames(eng::Vec2 at, int framesAfter = 1, int finger = 1)
{
    touch(eng::TouchPhase::Began, at, finger);
    frames(1);
    touch(eng::TouchPhase::Ended, at, finger);
    frames(framesAfter);
}

// Down at `from`, `steps` moves one frame apart on the straight way to `to`, up at
// `to`; a frame follows every phase.
inline void drag(eng::Vec2 from, eng::Vec2 to, int steps = 10, int finger = 1)
{
    touch(eng::TouchPhase::Began, from, finger);
    frames(1);
    for (int i = 1; i <= steps; ++i) {
        touch(eng::TouchPhase::Moved, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)),
              finger);
        frames(1);
    }
    touch(eng::TouchPhase::Ended, to, finger);
    frames(1);
}

// The middle of `node` in design points.
inline eng::Vec2 middleOf(const eng::Node& node)
{
    const eng::Size size = node.getContentSize();
    return node.convertToWorldSpace({size.width / 2.f, size.height / 2.f});
}

} // namespace fixture
