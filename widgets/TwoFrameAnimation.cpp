/*
 * Makes an action that shows two cached frames in turn, a set number of times or without end. With
 * a delay of 0.2 and 3 times, it lasts 3 * 0.4 = 1.2 s.
 */
#include "widgets/TwoFrameAnimation.h"

#include "engine/action/Animation.h"
#include "engine/action/CompositeActions.h"
#include "engine/action/PropertyActions.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"

eng::ActionInterval* makeTwoFrameAnimation(const std::string& frameA, const std::string& frameB, float delay, int times)
{
    auto& cache = eng::SpriteFrameCache::getInstance();
    eng::Animation* animation = eng::Animation::create();
    // A missing frame is skipped, so a round with one frame left lasts a single delay.
    for (const std::string* name : {&frameA, &frameB})
        if (eng::SpriteFrame* frame = cache.getSpriteFrameByName(*name)) animation->addFrame(frame);
    animation->setDelayPerUnit(delay);
    animation->setLoops(1);

    // An empty flip-book still takes its two frames' time, so sequences keep their rhythm.
    eng::ActionInterval* once = animation->getFrames().empty()
                                    ? static_cast<eng::ActionInterval*>(eng::DelayTime::create(delay * 2.f))
                                    : eng::Animate::create(animation);
    // Checked before the count is used as a number. This action never finishes, so nothing can
    // follow it in a sequence.
    if (times == kRepeatForever) return eng::RepeatForever::create(once);
    // Zero and negative counts become 0 before the cast, which would turn a negative one into a
    // huge number.
    return eng::Repeat::create(once, times > 0 ? static_cast<unsigned>(times) : 0u);
}
