/*
 * Drives one person by a single status. update() reads it each frame to count standing time, try a
 * wandering step or time the celebration hops, while actions carry the sprite from place to place.
 * A finished walk calls back into stop(), which makes the person stand again, or into
 * backToPool(), which hides it. A leaving move() does not set the status itself, so frameOut()
 * sets it first. A pooled sprite returns through frameIn(), which undoes the fade and turn of its
 * last exit.
 */
#include "widgets/PeopleSprite.h"

#include "engine/action/Actions.h"
#include "engine/base/CreateFunc.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "state/GameManager.h"
#include "widgets/DepthActions.h"
#include "widgets/FieldWalk.h"
#include "widgets/TwoFrameAnimation.h"

#include <cstdio>

PeopleSprite* PeopleSprite::create(int kind, int status) { return create_func<PeopleSprite>::create(kind, status); }

bool PeopleSprite::init(int kind, int status)
{
    // The kind must be set first, since frameName() builds the picture's name from it.
    kind_ = kind;
    // A missing frame leaves a plain sprite, so the pool and the field stay whole.
    if (!initWithSpriteFrameName(frameName(1)) && !Sprite::init()) return false;
    setName(kName);
    setDirection(1.f);
    setBaseScale(2.f);
    hopTimer_ = drawHopTimer();
    // A sprite asked to stand does not keep this value: frameIn(true) turns it into eWalkIn, and
    // stop() makes it eStand on arrival.
    status_ = status;
    if (status == eStand) {
        frameIn(true);
    } else {
        setVisible(status != eHidden);
    }
    scheduleUpdate();
    return true;
}

// A draw of 150 gives 3.5 s. The 2 s added keep each wait longer than the 1 s hop that celebrate()
// starts.
float PeopleSprite::drawHopTimer() { return static_cast<float>(GameManager::getRand(0, 300)) / 100.f + 2.f; }

std::string PeopleSprite::frameName(int picture) const
{
    char name[32];
    std::snprintf(name, sizeof name, "peace_s_%02d_%02d.png", kind_, picture);
    return name;
}

void PeopleSprite::walkingAnimation() { makeAnimationPattern(frameName(1), frameName(2), 0.2f, kRepeatForever); }

void PeopleSprite::frameIn(bool walk)
{
    status_ = eWalkIn;
    setVisible(true);
    setOpacity(255);
    setRotation(0.f);
    standingFrames_ = 0;

    const FieldEntry entry = drawFieldEntry(-180, GameManager::is4inch() ? 200 : 120);
    setDirection(entry.direction);
    if (!walk) {
        setWorldPosition(entry.target);
        status_ = eStand;
        return;
    }
    setWorldPosition(entry.start);
    walkingAnimation();
    runAction(eng::Sequence::create(JumpToDepth::create(3.f, entry.target, 80.f, 2),
                                    eng::CallFunc::create([this] { stop(); })));
}

void PeopleSprite::stop()
{
    stopAllActions();
    setSpriteFrame(frameName(1));
    status_ = eStand;
}

void PeopleSprite::backToPool()
{
    stopAllActions();
    status_ = eHidden;
    setVisible(false);
    standingFrames_ = 0;
}

void PeopleSprite::move(const eng::Vec3& target, float duration, bool leaving)
{
    // This also drops the end callback of an earlier walk, which would otherwise stop or hide the
    // sprite in the middle of the new one.
    stopAllActions();
    autoDirection(target);
    if (!leaving) status_ = eWander;
    // A distance of 180 units gives 3 s.
    if (duration == 0.f) duration = static_cast<float>(GameManager::getLength(getWorldPosition(), target) / 60.0);
    walkingAnimation();
    if (leaving) {
        runAction(eng::FadeTo::create(1.f, 0));
        runAction(
            eng::Sequence::create(MoveToDepth::create(3.f, target), eng::CallFunc::create([this] { backToPool(); })));
    } else {
        runAction(
            eng::Sequence::create(MoveToDepth::create(duration, target), eng::CallFunc::create([this] { stop(); })));
    }
}

void PeopleSprite::frameOut()
{
    status_ = eWalkOut;
    eng::Vec3 target = getWorldPosition();
    const float middle = eng::Director::getInstance()->getVisibleSize().width / 2.f;
    // The side is chosen by the screen position, but the target is a world position that keeps its
    // height and depth.
    target.x = getPositionX() < middle ? -600.f : 600.f;
    move(target, 0.f, true);
}

void PeopleSprite::blowupAction()
{
    stopAllActions();
    status_ = eBlowup;
    const eng::Vec2 flight = GameManager::getAngle2Vec2(GameManager::getRand(0, 359), GameManager::getRand(10, 300));
    // The flight runs along the ground: its second part goes into z, and y stays as it was.
    const eng::Vec3 target = getWorldPosition() + eng::Vec3(flight.x, 0.f, flight.y);
    const float spin = static_cast<float>((GameManager::getRand(0, 1) == 0 ? -1 : 1) * GameManager::getRand(0, 720));
    // The 0.8 s wait and the 0.2 s fade end together with the 1 s jump and spin, so the person is
    // already invisible when backToPool() runs.
    runAction(eng::Sequence::create(
        eng::Spawn::create(JumpToDepth::create(1.f, target, 100.f, 1), eng::RotateBy::create(1.f, spin),
                           eng::Sequence::create(eng::DelayTime::create(0.8f), eng::FadeOut::create(0.2f))),
        eng::CallFunc::create([this] { backToPool(); })));
}

void PeopleSprite::update(float dt)
{
    if (status_ == eStand) {
        // Counts frames, not seconds. Wandering pauses the count without clearing it; frameIn()
        // and backToPool() set it to 0.
        ++standingFrames_;
        wander();
    } else if (status_ == eCelebrate) {
        celebrate(dt);
    }
    setVisible(status_ != eHidden);
}

void PeopleSprite::wander()
{
    // Drawn once per standing frame, and anything but 0 waits. When findWanderStep() gives no
    // step, the person stands on and draws again next frame.
    if (GameManager::getRand(0, 30) != 0) return;
    if (const auto step = findWanderStep(*this))
        move(getWorldPosition() + eng::Vec3(step->x, 0.f, step->y), 1.f, false);
}

void PeopleSprite::celebrate(float dt)
{
    hopTimer_ -= dt;
    if (hopTimer_ >= 0.f) return;
    hopTimer_ = drawHopTimer();
    runAction(eng::JumpBy::create(1.f, eng::Vec2::ZERO, 30.f, 3));
}
