/*
 * Runs a rare character as a small state machine held in status_: frameIn() starts the entry,
 * stop() turns it into standing, and update() now and then sends a standing character off with
 * move(), which ends in stop() again. A tap that hits goes to catchIt(), which updates the
 * records, announces the catch and takes the node off its parent.
 */
#include "field/RareSprite.h"

#include "engine/action/Actions.h"
#include "engine/base/CreateFunc.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "field/PeoplesLayer.h"
#include "services/SoundManager.h"
#include "state/GameData.h"
#include "state/GameManager.h"
#include "state/Progress.h"
#include "state/RareProgress.h"
#include "widgets/DepthActions.h"
#include "widgets/FieldWalk.h"
#include "widgets/SpriteHit.h"
#include "widgets/TwoFrameAnimation.h"

#include <cstdio>

namespace {

// Analytics: the first of 24 "rare caught" events; event n + 116 is rare n.
constexpr int kGatRareCaughtBase = 116;

bool isTallScreen() { return GameManager::is4inch(); }

} // namespace

RareSprite* RareSprite::create(int rare) { return create_func<RareSprite>::create(rare); }

bool RareSprite::init(int rare)
{
    rare_ = rare;
    // A missing picture falls back to a plain sprite, so init() fails only when that cannot be set
    // up either.
    if (!initWithSpriteFrameName(frameName(1)) && !Sprite::init()) return false;
    setName(kName);
    setDirection(1.f);
    setBaseScale(1.f);

    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](eng::Touch* touch, eng::Event*) { return onTouchBegan(touch); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);

    frameIn();
    scheduleUpdate();
    return true;
}

std::string RareSprite::frameName(int picture) const
{
    char name[32];
    std::snprintf(name, sizeof name, "collect_%02d_%02d.png", rare_, picture);
    return name;
}

void RareSprite::frameIn()
{
    status_ = eWalkIn;
    // These depth limits are the ones checkRange() uses, so a change to one belongs in the other.
    const FieldEntry entry = isTallScreen() ? drawFieldEntry(-30, 170) : drawFieldEntry(-40, 60);
    setDirection(entry.direction);
    setWorldPosition(entry.start);
    makeAnimationPattern(frameName(1), frameName(2), 0.2f, kRepeatForever);
    runAction(eng::Sequence::create(JumpToDepth::create(3.f, entry.target, 80.f, 2),
                                    eng::CallFunc::create([this] { stop(); })));
}

void RareSprite::stop()
{
    // The walking animation repeats forever and would go on under a standing character. The first
    // picture is then set because the animation may have halted on the second.
    stopAllActions();
    setSpriteFrame(frameName(1));
    status_ = eStand;
}

void RareSprite::move(const eng::Vec3& target, float duration)
{
    // Also drops the stop() queued behind an earlier walk, which would otherwise cut the new one
    // short.
    stopAllActions();
    autoDirection(target);
    status_ = eWalk;
    // A target 120 units away takes 120 / 60 = 2 seconds.
    if (duration == 0.f) duration = static_cast<float>(GameManager::getLength(getWorldPosition(), target) / 60.0);
    makeAnimationPattern(frameName(1), frameName(2), 0.2f, kRepeatForever);
    runAction(eng::Sequence::create(MoveToDepth::create(duration, target), eng::CallFunc::create([this] { stop(); })));
}

bool RareSprite::checkRange(const eng::Vec2& step) const
{
    const float x = getWorldPosition().x + step.x;
    const float z = getWorldPosition().z + step.y;
    const float nearZ = isTallScreen() ? -30.f : -40.f;
    const float farZ = isTallScreen() ? 170.f : 60.f;
    return x >= -200.f && x <= 200.f && z >= nearZ && z <= farZ;
}

void RareSprite::update(float /*dt*/)
{
    if (status_ != eStand || GameManager::getRand(0, 30) != 0) return;
    // The step is flat: its y is a depth and goes to z, while the height stays. The fixed duration
    // of 1 means a longer step is walked faster.
    if (const auto step = findWanderStep(*this)) move(getWorldPosition() + eng::Vec3(step->x, 0.f, step->y), 1.f);
}

bool RareSprite::onTouchBegan(eng::Touch* touch)
{
    if (caught_ || progress().isButtonMask(Progress::eMaskRare)) return false;
    if (!touchHitsNode(*this, *touch)) return false;
    // A character still walking in cannot be caught; returning false leaves the touch to other
    // listeners.
    if (status_ != eStand && status_ != eWalk) return false;
    catchIt();
    return true;
}

void RareSprite::catchIt()
{
    // Read before the event goes out, so a listener that raises the find count cannot turn a first
    // catch into a repeat.
    SoundManager::getInstance()->playSE(rareProgress().getRareFind(rare_) == 0 ? "se_rare_get.mp3" : "se_rare_tap.mp3");
    caught_ = true;
    gameData().sendGatEvent(rare_ + kGatRareCaughtBase);

    // The node name decides which record is reduced: one that came by itself also leaves the
    // field's list, one summoned by an item has its own count.
    if (getName() == kName) {
        if (auto* field = PeoplesLayer::fieldOf(this)) field->deleteRare(rare_);
        rareProgress().decSaveNormalRare(rare_);
    } else {
        rareProgress().decSaveRare(rare_);
    }
    // Kept until the end of the frame: the listener that called us still runs.
    retain();
    autorelease();
    const int rare = rare_;
    getEventDispatcher()->dispatchCustomEvent(kCaughtEvent, rare);
    removeFromParent();
}
