/*
 * Implements the timed moves as offsets from a start position. Starting an action records the
 * target's position in both start_ and previous_, and each update works out the offset for its
 * progress and hands it to stepAdditive, which writes the new position. The "to" variants reuse
 * the "by" variants and only work out their delta at the start, when the target's position is
 * known. JumpBy3D shares the hop formula but reads and writes the node's own position.
 */
#include "widgets/DepthActions.h"

#include "engine/base/CreateFunc.h"
#include "engine/base/Log.h"
#include "widgets/DepthBaseSprite.h"

#include <cmath>

namespace {

DepthBaseSprite* depthTarget(eng::Node* target)
{
    auto* sprite = dynamic_cast<DepthBaseSprite*>(target);
    // The action is not refused: the null result makes its updates do nothing while its duration
    // runs out.
    if (!sprite) eng::logOnce("depth-action-target", "a depth action was run on a node that is not a DepthBaseSprite");
    return sprite;
}

eng::Vec3 nodePosition3D(const eng::Node& node)
{
    return {node.getPositionX(), node.getPositionY(), node.getPositionZ()};
}

// Moves to `start + offset`, first carrying `start` along by whatever else moved the
// target since `previous`.
template <class Read, class Write>
void stepAdditive(Read read, Write write, eng::Vec3& start, eng::Vec3& previous, const eng::Vec3& offset)
{
    // If the last step left the target at 10 and something else moved it to 13, start moves on by
    // 3 and the other movement is kept. Writing start + offset without this would undo it.
    start = start + (read() - previous);
    const eng::Vec3 next = start + offset;
    write(next);
    previous = next;
}

// Actions whose init reports a failure still come out of create: they keep their
// duration and simply wait it out.
template <class T, class... Args> T* createEvenIfInitFails(Args&&... args)
{
    // The result of init is ignored on purpose, so callers get an action even for a negative jump
    // count and a sequence keeps its timing.
    T* action = new T();
    action->init(std::forward<Args>(args)...);
    action->autorelease();
    return action;
}

} // namespace

// --- MoveByDepth / MoveToDepth ----------------------------------------------------

MoveByDepth* MoveByDepth::create(float duration, const eng::Vec3& delta)
{
    return create_func<MoveByDepth>::create(duration, delta);
}

MoveByDepth* MoveByDepth::create(float duration, const eng::Vec2& groundDelta)
{
    // The second ground component becomes z, and height stays unchanged by this action.
    return create(duration, eng::Vec3(groundDelta.x, 0.f, groundDelta.y));
}

bool MoveByDepth::init(float duration, const eng::Vec3& delta)
{
    delta_ = delta;
    return initWithDuration(duration);
}

MoveByDepth* MoveByDepth::clone() const { return create(getDuration(), delta_); }

MoveByDepth* MoveByDepth::reverse() const { return create(getDuration(), delta_ * -1.f); }

void MoveByDepth::startWithTarget(eng::Node* target)
{
    ActionInterval::startWithTarget(target);
    sprite_ = depthTarget(target);
    // Both begin at the same place, so the first update sees no outside movement unless something
    // moves the sprite in between.
    if (sprite_) start_ = previous_ = sprite_->getWorldPosition();
}

void MoveByDepth::update(float t)
{
    if (!sprite_ || !getTarget()) return;
    stepAdditive([this] { return sprite_->getWorldPosition(); },
                 [this](const eng::Vec3& p) { sprite_->setWorldPosition(p); }, start_, previous_, delta_ * t);
}

MoveToDepth* MoveToDepth::create(float duration, const eng::Vec3& end)
{
    return create_func<MoveToDepth>::create(duration, end);
}

MoveToDepth* MoveToDepth::create(float duration, const eng::Vec2& groundEnd)
{
    return create(duration, eng::Vec3(groundEnd.x, 0.f, groundEnd.y));
}

bool MoveToDepth::init(float duration, const eng::Vec3& end)
{
    end_ = end;
    // The delta stays zero until startWithTarget, since the distance depends on where the sprite
    // stands then.
    return MoveByDepth::init(duration, eng::Vec3());
}

MoveToDepth* MoveToDepth::clone() const { return create(getDuration(), end_); }

void MoveToDepth::startWithTarget(eng::Node* target)
{
    MoveByDepth::startWithTarget(target);
    // The base call must come first because it sets sprite_. end_ itself is kept, so a later start
    // measures the distance afresh.
    if (sprite_) delta_ = end_ - sprite_->getWorldPosition();
}

// --- JumpByDepth / JumpToDepth / JumpBy3D -----------------------------------------

JumpByDepth* JumpByDepth::create(float duration, const eng::Vec3& delta, float height, int jumps)
{
    return createEvenIfInitFails<JumpByDepth>(duration, delta, height, jumps);
}

bool JumpByDepth::init(float duration, const eng::Vec3& delta, float height, int jumps)
{
    // The duration is set before the jump count is checked, so a waiting action still lasts its
    // full time.
    initWithDuration(duration);
    waitOnly_ = jumps < 0;
    if (waitOnly_) return false;
    delta_ = delta;
    height_ = height;
    jumps_ = jumps;
    return true;
}

JumpByDepth* JumpByDepth::clone() const { return create(getDuration(), delta_, height_, clonedJumps()); }

JumpByDepth* JumpByDepth::reverse() const { return create(getDuration(), delta_ * -1.f, height_, clonedJumps()); }

void JumpByDepth::startWithTarget(eng::Node* target)
{
    ActionInterval::startWithTarget(target);
    sprite_ = depthTarget(target);
    if (sprite_) start_ = previous_ = sprite_->getWorldPosition();
}

eng::Vec3 JumpByDepth::offsetAt(float t) const
{
    // The fraction is the progress within the current hop. With 2 jumps, t = 0.25 gives 0.5 and
    // the hop stands at its full height; at t = 1 it is 0 again, so the move ends exactly on the
    // delta. With 0 jumps it is a straight line.
    const double f = std::fmod(static_cast<double>(t) * jumps_, 1.0);
    const double hop = height_ * 4.0 * f * (1.0 - f);
    return {delta_.x * t, static_cast<float>(hop + static_cast<double>(delta_.y) * t), delta_.z * t};
}

void JumpByDepth::update(float t)
{
    if (!sprite_ || !getTarget()) return;
    stepAdditive([this] { return sprite_->getWorldPosition(); },
                 [this](const eng::Vec3& p) { sprite_->setWorldPosition(p); }, start_, previous_, offsetAt(t));
}

JumpToDepth* JumpToDepth::create(float duration, const eng::Vec3& end, float height, int jumps)
{
    return createEvenIfInitFails<JumpToDepth>(duration, end, height, jumps);
}

bool JumpToDepth::init(float duration, const eng::Vec3& end, float height, int jumps)
{
    // A negative count leaves here before end_ is stored, so a waiting action has no destination.
    if (!JumpByDepth::init(duration, eng::Vec3(), height, jumps)) return false;
    end_ = end;
    return true;
}

JumpToDepth* JumpToDepth::clone() const { return create(getDuration(), end_, height_, clonedJumps()); }

void JumpToDepth::startWithTarget(eng::Node* target)
{
    JumpByDepth::startWithTarget(target);
    // Without the waitOnly_ test a waiting action would travel toward an end that was never given.
    if (sprite_ && !waitOnly_) delta_ = end_ - start_;
}

JumpBy3D* JumpBy3D::create(float duration, const eng::Vec3& delta, float height, int jumps)
{
    return createEvenIfInitFails<JumpBy3D>(duration, delta, height, jumps);
}

JumpBy3D* JumpBy3D::clone() const { return create(getDuration(), delta_, height_, clonedJumps()); }

JumpBy3D* JumpBy3D::reverse() const { return create(getDuration(), delta_ * -1.f, height_, clonedJumps()); }

void JumpBy3D::startWithTarget(eng::Node* target)
{
    // This skips JumpByDepth's own start, whose cast would log a message for an ordinary node.
    // sprite_ therefore stays null, and update works through getTarget instead.
    ActionInterval::startWithTarget(target);
    start_ = previous_ = nodePosition3D(*target);
}

void JumpBy3D::update(float t)
{
    eng::Node* target = getTarget();
    if (!target) return;
    stepAdditive([target] { return nodePosition3D(*target); },
                 [target](const eng::Vec3& p) {
                     // x and y are set together and z separately, so all three parts that
                     // nodePosition3D reads are written back and the next step finds no false
                     // outside movement.
                     target->setPosition(p.x, p.y);
                     target->setPositionZ(p.z);
                 },
                 start_, previous_, offsetAt(t));
}
