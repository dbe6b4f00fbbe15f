/*
 * A sprite that loops a two-frame animation and claims touches on itself. `init` loads the sheet,
 * places the sprite, registers the listener and starts pattern 0; the destructor gives the sheet
 * back.
 */
#include "field/GuardSprite.h"

#include "engine/base/CreateFunc.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "state/Progress.h"
#include "widgets/SpriteHit.h"
#include "widgets/TextureManager.h"
#include "widgets/TwoFrameAnimation.h"

#include <cstdio>

GuardSprite* GuardSprite::create() { return create_func<GuardSprite>::create(); }

bool GuardSprite::init()
{
    TextureManager::getInstance()->addTexture(kSheet);
    // If the frame cannot be used, a plain sprite is set up instead; creation fails only when both
    // attempts do.
    if (!initWithSpriteFrameName("guard_01_01.png") && !Sprite::init()) return false;
    state_ = 1;
    setScale(0.46f);
    setAnchorPoint({0.5f, 0.f});
    // With the anchor at the bottom centre, this places the lower edge at 180. A visible width of
    // 640 gives x = 440.
    setPosition(eng::Director::getInstance()->getVisibleSize().width / 2.f + 120.f, 180.f);

    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](eng::Touch* touch, eng::Event*) { return onTouchBegan(touch); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);

    setPattType(0);
    scheduleUpdate();
    return true;
}

GuardSprite::~GuardSprite() { TextureManager::getInstance()->removeTexture(kSheet); }

void GuardSprite::setPattType(int pattern)
{
    pattern_ = pattern;
    // Stops every action on the sprite, not just the old animation, so two loops never compete for
    // the frame.
    stopAllActions();
    char first[32];
    char second[32];
    // File numbers start at 1: pattern 0 uses "guard_01_01.png" and "guard_01_02.png".
    std::snprintf(first, sizeof first, "guard_%02d_01.png", pattern + 1);
    std::snprintf(second, sizeof second, "guard_%02d_02.png", pattern + 1);
    makeAnimationPattern(first, second, 0.3f, kRepeatForever);
}

void GuardSprite::makeAnimationPattern(const std::string& frameA, const std::string& frameB, float delay, int times)
{
    runAction(makeTwoFrameAnimation(frameA, frameB, delay, times));
}

void GuardSprite::update(float /*dt*/) {}

bool GuardSprite::onTouchBegan(eng::Touch* touch)
{
    // Claimed so that nothing below the prince reacts; the tap does nothing else.
    return !progress().isButtonMask(Progress::eMaskPrince) && touchHitsNode(*this, *touch);
}
