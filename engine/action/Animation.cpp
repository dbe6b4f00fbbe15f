/*
 * Turns an action's progress into frame changes on a node. Animation keeps one reference per frame
 * entry, and Animate keeps one on its Animation and takes its duration from it once, at init.
 * Starting looks up the node's frame interface and saves the old frame if asked to, each update
 * works out a frame index, and stopping puts the saved frame back before the base class stops.
 */
#include "engine/action/Animation.h"

#include "engine/base/CreateFunc.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace eng {

Animation* Animation::create() { return create_func<Animation>::create(); }

Animation* Animation::createWithFrames(const std::vector<Ref*>& frames, float delayPerUnit, unsigned loops)
{
    return create_func<Animation>::create(frames, delayPerUnit, loops);
}

bool Animation::init(const std::vector<Ref*>& frames, float delayPerUnit, unsigned loops)
{
    for (Ref* frame : frames)
        addFrame(frame);
    delayPerUnit_ = delayPerUnit;
    loops_ = loops;
    return true;
}

Animation::~Animation()
{
    for (Ref* frame : frames_)
        frame->release();
}

void Animation::addFrame(Ref* frame)
{
    if (!frame) return;
    frame->retain();
    frames_.push_back(frame);
}

Animation* Animation::clone() const
{
    // The copy has its own list but shares the frame objects, each retained once more.
    Animation* copy = createWithFrames(frames_, delayPerUnit_, loops_);
    copy->setRestoreOriginalFrame(restoreOriginalFrame_);
    return copy;
}

Animate* Animate::create(Animation* animation) { return create_func<Animate>::create(animation); }

bool Animate::init(Animation* animation)
{
    if (!animation) return false;
    animation_ = animation;
    animation_->retain();
    // Four frames of 0.1 s played twice last 0.8 s. Changing the delay afterwards does not change
    // this action's duration.
    return initWithDuration(animation->getDuration() * static_cast<float>(animation->getLoops()));
}

Animate::~Animate()
{
    if (animation_) animation_->release();
    if (originalFrame_) originalFrame_->release();
}

Animate* Animate::clone() const { return create(animation_->clone()); }

Animate* Animate::reverse() const
{
    std::vector<Ref*> frames(animation_->getFrames().rbegin(), animation_->getFrames().rend());
    Animation* backwards = Animation::createWithFrames(frames, animation_->getDelayPerUnit(), animation_->getLoops());
    backwards->setRestoreOriginalFrame(animation_->getRestoreOriginalFrame());
    return create(backwards);
}

void Animate::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    frameTarget_ = dynamic_cast<AnimationFrameTarget*>(target);
    // No index equals -1, so the first update sets a frame even when it is frame 0.
    shown_ = -1;
    assignRetained(originalFrame_,
                   animation_->getRestoreOriginalFrame() && frameTarget_ ? frameTarget_->getAnimationFrame() : nullptr);
}

void Animate::stop()
{
    if (frameTarget_ && originalFrame_ && getTarget()) frameTarget_->setAnimationFrame(originalFrame_);
    assignRetained(originalFrame_, static_cast<Ref*>(nullptr));
    frameTarget_ = nullptr;
    ActionInterval::stop();
}

void Animate::update(float t)
{
    const auto& frames = animation_->getFrames();
    if (!frameTarget_ || frames.empty() || !getTarget()) return;
    // Frame i of each loop shows from i/n to (i+1)/n of the loop; the end shows the last.
    const long total = static_cast<long>(frames.size()) * std::max(1u, animation_->getLoops());
    // With 4 frames and 2 loops total is 8: t = 0.55 gives 4, which is frame 0 of the second loop,
    // and t = 1 gives 8, clamped to 7, the last frame.
    const long reached = std::clamp(static_cast<long>(std::floor(std::clamp(t, 0.f, 1.f) * total)), 0L, total - 1);
    if (reached == shown_) return;
    shown_ = reached;
    frameTarget_->setAnimationFrame(frames[static_cast<std::size_t>(reached) % frames.size()]);
}

} // namespace eng
