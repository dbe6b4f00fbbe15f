/*
 * Moves a node along a line or in hops by adding an offset to a start point at every update.
 * startWithTarget has to run first, as it records the start that update builds on. The To variants
 * then work out delta_ from their end point and reuse the update of their By base. Both kinds of
 * update go through one step function, which folds outside movement into start_.
 */
#include "engine/action/MoveActions.h"

#include "engine/base/CreateFunc.h"
#include "engine/scene/Node.h"

#include <cmath>

namespace eng {

namespace {

// Moves `target` to `start + offset`, first carrying `start` along by whatever
// else moved the target since `previous`.
void stepAdditive(Node* target, Vec2& start, Vec2& previous, Vec2 offset)
{
    // With start (0,0) and delta (10,0), t = 0.5 puts the target at (5,0). If something else lifts
    // it to (5,3), the step at t = 1 shifts start to (0,3) and ends at (10,3).
    start += target->getPosition() - previous;
    const Vec2 next = start + offset;
    target->setPosition(next);
    previous = next;
}

} // namespace

// --- MoveBy / MoveTo ---------------------------------------------------------

MoveBy* MoveBy::create(float duration, const Vec2& delta) { return create_func<MoveBy>::create(duration, delta); }

bool MoveBy::init(float duration, const Vec2& delta)
{
    delta_ = delta;
    return initWithDuration(duration);
}

MoveBy* MoveBy::clone() const { return create(getDuration(), delta_); }

MoveBy* MoveBy::reverse() const { return create(getDuration(), -delta_); }

void MoveBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void MoveBy::update(float t)
{
    if (Node* target = getTarget()) stepAdditive(target, start_, previous_, delta_ * t);
}

MoveTo* MoveTo::create(float duration, const Vec2& end) { return create_func<MoveTo>::create(duration, end); }

bool MoveTo::init(float duration, const Vec2& end)
{
    end_ = end;
    return MoveBy::init(duration, Vec2::ZERO);
}

MoveTo* MoveTo::clone() const { return create(getDuration(), end_); }

void MoveTo::startWithTarget(Node* target)
{
    MoveBy::startWithTarget(target);
    // Replaces the zero delta_ from init. Measuring here means that a restart from another place
    // gets a fresh distance.
    delta_ = end_ - target->getPosition();
}

// --- JumpBy / JumpTo ---------------------------------------------------------

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps)
{
    return create_func<JumpBy>::create(duration, delta, height, jumps);
}

bool JumpBy::init(float duration, const Vec2& delta, float height, int jumps)
{
    delta_ = delta;
    height_ = height;
    jumps_ = jumps;
    return initWithDuration(duration);
}

JumpBy* JumpBy::clone() const { return create(getDuration(), delta_, height_, jumps_); }

JumpBy* JumpBy::reverse() const { return create(getDuration(), -delta_, height_, jumps_); }

void JumpBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void JumpBy::update(float t)
{
    Node* target = getTarget();
    if (!target) return;
    const float hop = std::fmod(t * static_cast<float>(jumps_), 1.f);
    // A parabola that is 0 at hop 0 and reaches height_ at hop 0.5. With 2 jumps, t = 0.25 is the
    // first peak and t = 0.5 a landing. At t = 1 hop wraps to 0, so the move ends on the delta
    // with no lift left.
    const float lift = height_ * 4.f * hop * (1.f - hop);
    stepAdditive(target, start_, previous_, Vec2(delta_.x * t, lift + delta_.y * t));
}

JumpTo* JumpTo::create(float duration, const Vec2& end, float height, int jumps)
{
    return create_func<JumpTo>::create(duration, end, height, jumps);
}

bool JumpTo::init(float duration, const Vec2& end, float height, int jumps)
{
    end_ = end;
    return JumpBy::init(duration, Vec2::ZERO, height, jumps);
}

JumpTo* JumpTo::clone() const { return create(getDuration(), end_, height_, jumps_); }

void JumpTo::startWithTarget(Node* target)
{
    JumpBy::startWithTarget(target);
    delta_ = end_ - target->getPosition();
}

} // namespace eng
