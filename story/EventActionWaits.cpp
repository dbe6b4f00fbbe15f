// The steps that wait for the player: a control to be used, or a battle to end.
// The text stays held until then; the step lets it go, turns the page and masks
// every control again.

#include "engine/action/Actions.h"
#include "engine/base/Retained.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "state/GameData.h"
#include "state/Progress.h"
#include "story/EventActionLayer.h"
#include "story/TalkLayer.h"
#include "widgets/GameEvents.h"
#include "widgets/StoryEvents.h"

namespace {

eng::EventDispatcher* dispatcher() { return eng::Director::getInstance()->getEventDispatcher(); }

// The level-up step of the second tutorial lets go only once area 1 is past level 4.
constexpr int kLevelFive = 5;
constexpr int kFirstEndingAnalytics = 95;
constexpr int kSecondEndingAnalytics = 97;
constexpr const char* kFinalBattle = "ending";

} // namespace

void EventActionLayer::waitControl()
{
    // A step whose goal is already met (the village reached level 5 before this
    // page, or before a restart) lets go at once, as TalkResume.h describes.
    if (getActionKeyIndex(target_) == kLevelFiveIndex && progress().getAreaLevel(1) >= kLevelFive) {
        dispatcher()->dispatchCustomEvent(events::kTutorialLevelFiveDone);
        dispatcher()->dispatchCustomEvent(events::kCloseAll);
        releaseAndTurnPage();
        return;
    }
    progress().offButtonMask(getActionMaskBit(target_));
    listen(listenerA_, events::kTutorialControlUsed, &EventActionLayer::onControlUsed);
    pointAtWaitedControl();
}

void EventActionLayer::onControlUsed(eng::EventCustom* event)
{
    if (event->getPayload().getString() != getActionControlKey(target_)) return;
    if (getActionKeyIndex(target_) == kLevelFiveIndex) {
        if (progress().getAreaLevel(1) < kLevelFive) return;
        dispatcher()->dispatchCustomEvent(events::kTutorialLevelFiveDone);
        dispatcher()->dispatchCustomEvent(events::kCloseAll);
    }
    releaseAndTurnPage();
}

// The finger drums on the attack button until the battle begins, and the button
// answers although the rest of the screen is masked.
void EventActionLayer::startTapMotion()
{
    const eng::Size v = eng::Director::getInstance()->getVisibleSize();
    const eng::Vec2 start{v.width / 2.f - 64.f, v.height - 584.f};
    finger_ = addPicture("tuto_tap_01.png");
    finger_->setPosition(start);
    finger_->setName(fingerName(1.f));
    finger_->runAction(eng::FadeTo::create(kFadeSeconds, 255));
    finger_->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::MoveTo::create(0.5f, {v.width / 2.f - 40.f, v.height - 560.f}), eng::MoveTo::create(0.01f, start))));
    progress().offButtonMask(Progress::eMaskAttack);
    // A story's background would hide the button the finger drums on.
    if (TalkLayer* talk = getTalk()) talk->setSceneryAside(true);
}

void EventActionLayer::attack()
{
    startTapMotion();
    endingAnalytics_ = 0;
    listen(listenerA_, events::kTutorialControlUsed, &EventActionLayer::onBattleControl);
    listen(listenerB_, events::kBattleFinished, &EventActionLayer::onBattleOver);
}

void EventActionLayer::onBattleControl(eng::EventCustom* event)
{
    if (endingAnalytics_ != 0) gameData().sendGatEvent(endingAnalytics_);
    if (event->getPayload().getString() != events::kKeyTutorialAttack) return;
    startBattle(endingAnalytics_ != 0);
}

void EventActionLayer::startBattle(bool finalBattle)
{
    stepAside(true);
    listen(battleClosedListener_, events::kBattleClosed, &EventActionLayer::onBattleClosed);
    if (finalBattle)
        dispatcher()->dispatchCustomEvent(events::kStartBattle, kFinalBattle);
    else
        dispatcher()->dispatchCustomEvent(events::kStartBattle);
}

void EventActionLayer::stepAside(bool aside)
{
    TalkLayer* talk = getTalk();
    if (talk) talk->setVisible(!aside);
    if (talk && !aside) talk->setSceneryAside(false);
    if (finger_) finger_->setVisible(!aside);
}

// A battle declined or lost leaves the step waiting: the talk comes back to ask again.
void EventActionLayer::onBattleClosed(eng::EventCustom* /*event*/)
{
    dropListener(battleClosedListener_);
    stepAside(false);
}

void EventActionLayer::onBattleOver(eng::EventCustom* /*event*/)
{
    dropListener(listenerA_);
    dropListener(listenerB_);
    eng::Sprite* finger = finger_;
    runAction(eng::Sequence::create(eng::TargetedAction::create(finger, eng::FadeTo::create(kFadeSeconds, 0)),
                                    eng::CallFunc::create([this, finger] {
                                        finger->stopAllActions();
                                        releaseAndTurnPage();
                                    })));
}

void EventActionLayer::attackEnding()
{
    startTapMotion();
    endingAnalytics_ = kFirstEndingAnalytics;
    listen(listenerA_, events::kTutorialControlUsed, &EventActionLayer::onBattleControl);
    listen(listenerB_, events::kBattleFinished, &EventActionLayer::onEndingBattleOver);
}

void EventActionLayer::attackEnding2()
{
    startTapMotion();
    endingAnalytics_ = kSecondEndingAnalytics;
    listen(listenerA_, events::kTutorialControlUsed, &EventActionLayer::onBattleControl);
    listen(listenerB_, events::kBattleFinished, &EventActionLayer::onEndingBattleOver);
}

void EventActionLayer::onEndingBattleOver(eng::EventCustom* event)
{
    const int taps = event->getPayload().getInt();
    const bool firstTry = endingAnalytics_ == kFirstEndingAnalytics;
    // The second try waits until the fort has been struck at least once.
    if (!firstTry && taps == 0) return;
    finishEndingBattle(taps, firstTry);
}

void EventActionLayer::finishEndingBattle(int taps, bool firstTry)
{
    stepAside(false);
    TalkLayer* talk = getTalk();
    if (talk) talk->setPendingFrame(TalkLayer::kStoryFrame);
    if (firstTry && taps != 0) {
        progress().onButtonMask(Progress::eMaskAll);
        // The fort fell at the first try: the row that asks for a second one is skipped.
        if (talk) talk->setRow(talk->getRow() + 1);
    }
    const eng::Retained<EventActionLayer> keep(this);
    dropListener(listenerA_);
    dropListener(listenerB_);
    endAction();
    dispatcher()->dispatchCustomEvent(story::kPageTouch);
    removeFromParent();
}
