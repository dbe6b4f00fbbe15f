/*
 * Runs two actions side by side on one sprite: the smoke frames, and a timed sequence that shows
 * the puff, fades it and removes it. Both init methods pick a first picture and a place, then hand
 * over to puff(). Since the sprite removes itself, a pointer kept to it must not be used after the
 * sequence ends.
 */
#include "widgets/SmokeSprite.h"

#include "engine/action/Actions.h"
#include "engine/base/CreateFunc.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "state/GameManager.h"
#include "widgets/DepthBaseSprite.h"

SmokeSprite* SmokeSprite::create(const eng::Vec3& world) { return create_func<SmokeSprite>::create(world); }

SmokeSprite* SmokeSprite::create(const eng::Vec2& screen) { return create_func<SmokeSprite>::create(screen); }

// A missing picture falls back to an empty sprite, so the timed sequence still runs.
bool SmokeSprite::initFrame(const char* frame) { return initWithSpriteFrameName(frame) || Sprite::init(); }

bool SmokeSprite::init(const eng::Vec3& world)
{
    if (!initFrame("battle_smoke02.png")) return false;
    // Must be set before the first placement, which multiplies the horizontal scale by it.
    direction_ = 1.f;
    setWorldPosition(world);
    const eng::Vec3 jitter(static_cast<float>(GameManager::getRand(-10, 10)),
                           static_cast<float>(GameManager::getRand(-10, 10)),
                           static_cast<float>(GameManager::getRand(-10, 10)));
    setWorldPosition(worldPosition_ + jitter);
    puff(true);
    return true;
}

bool SmokeSprite::init(const eng::Vec2& screen)
{
    if (!initFrame("battle_smoke01.png")) return false;
    setPosition(screen);
    puff(false);
    return true;
}

void SmokeSprite::setWorldPosition(const eng::Vec3& world)
{
    worldPosition_ = world;
    DepthBaseSprite::placeProjected(*this, projection_, world);
    const float s = projection_.getScale();
    // A depth scale of 0.5 gives 0.3 + 0.3 = 0.6 of it twice over in sum: 0.15 + 0.15 = 0.3 on
    // each axis.
    setScaleX((s * 0.3f + s * 0.3f) * direction_);
    setScaleY(s * 0.3f + s * 0.3f);
}

void SmokeSprite::puff(bool hiddenFirst)
{
    auto& cache = eng::SpriteFrameCache::getInstance();
    eng::Animation* animation = eng::Animation::create();
    // Frames absent from the cache are skipped. With all three the animation takes 0.9 s.
    for (const char* frame : {"battle_smoke01.png", "battle_smoke02.png", "battle_smoke03.png"})
        if (eng::SpriteFrame* f = cache.getSpriteFrameByName(frame)) animation->addFrame(f);
    animation->setDelayPerUnit(0.3f);
    if (!animation->getFrames().empty()) runAction(eng::Animate::create(animation));

    if (hiddenFirst) {
        // The field's puffs come up one after another at a fixed size.
        setVisible(false);
        // This replaces the depth scale that setWorldPosition() has just set; calling that method
        // again would bring it back.
        setScale(0.6f);
    }
    // A draw of 25 waits 0.35 s, and the puff is gone after 0.35 + 0.7 + 0.2 = 1.25 s. The frames
    // do not wait for this delay, so a hidden puff appears with its second picture already
    // showing.
    const float delay = static_cast<float>(GameManager::getRand(0, 50)) / 100.f + 0.1f;
    runAction(eng::Sequence::create(eng::DelayTime::create(delay), eng::Show::create(), eng::DelayTime::create(0.7f),
                                    eng::FadeOut::create(0.2f), eng::RemoveSelf::create()));
}
