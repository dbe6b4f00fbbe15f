/*
 * Plays a short flash at a given point and removes itself by a separate timer, so it goes away
 * even when its pictures are missing.
 */
#include "battle/TouchSprite.h"

#include "engine/action/Actions.h"
#include "engine/base/CreateFunc.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"

namespace {

constexpr const char* kFrames[] = {"battle_effect01.png", "battle_effect02.png", "battle_effect03.png"};

} // namespace

TouchSprite* TouchSprite::create(const eng::Vec2& point) { return create_func<TouchSprite>::create(point); }

bool TouchSprite::init(const eng::Vec2& point)
{
    // Without the first frame the sprite starts empty instead of failing.
    if (!initWithSpriteFrameName(kFrames[0]) && !Sprite::init()) return false;
    setPosition(point);
    auto& cache = eng::SpriteFrameCache::getInstance();
    eng::Animation* animation = eng::Animation::create();
    // Frames missing from the cache are left out, which shortens the animation but not the
    // sprite's 0.3 s of life.
    for (const char* frame : kFrames)
        if (eng::SpriteFrame* f = cache.getSpriteFrameByName(frame)) animation->addFrame(f);
    animation->setDelayPerUnit(kFrameSeconds);
    if (!animation->getFrames().empty()) runAction(eng::Animate::create(animation));
    runAction(eng::Sequence::create(eng::DelayTime::create(3 * kFrameSeconds), eng::RemoveSelf::create()));
    return true;
}
