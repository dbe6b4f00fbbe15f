// The tutorial's pictures: the finger that points at a control, the swipe and tap
// hints and the waiting sign. Each holds the text for as long as it shows, or lets
// the text go on at once and leaves when its picture has faded.

#include "engine/action/Actions.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "story/EventActionLayer.h"
#include "widgets/GameEvents.h"
#include "widgets/StoryEvents.h"
#include "widgets/VisibleScreen.h"

#include <string>
#include <vector>

namespace {

// The sheet frames in turn, `delay` seconds each, `loops` times (0: for ever).
// Frames the sheet lacks are left out; the flip-book still keeps its time.
eng::ActionInterval* flipBook(const std::vector<std::string>& names, float delay, unsigned loops)
{
    auto& cache = eng::SpriteFrameCache::getInstance();
    eng::Animation* animation = eng::Animation::create();
    for (const std::string& name : names)
        if (eng::SpriteFrame* frame = cache.getSpriteFrameByName(name)) animation->addFrame(frame);
    animation->setDelayPerUnit(delay);
    eng::ActionInterval* once =
        animation->getFrames().empty()
            ? static_cast<eng::ActionInterval*>(eng::DelayTime::create(delay * static_cast<float>(names.size())))
            : eng::Animate::create(animation);
    if (loops == 0) return eng::RepeatForever::create(once);
    return eng::Repeat::create(once, loops);
}

const std::vector<std::string> kTapFrames{"tuto_tap_01.png", "tuto_tap_02.png", "tuto_tap_03.png"};
const std::vector<std::string> kFlickFrames{"tuto_flick_01.png", "tuto_flick_02.png", "tuto_flick_03.png"};
const std::vector<std::string> kRendaFrames{"tuto_renda_01.png", "tuto_renda_02.png", "tuto_renda_03.png"};

eng::FiniteTimeAction* fadeIn() { return eng::FadeTo::create(EventActionLayer::kFadeSeconds, 255); }
eng::FiniteTimeAction* fadeOut() { return eng::FadeTo::create(EventActionLayer::kFadeSeconds, 0); }

} // namespace

void EventActionLayer::runFinger(eng::Sprite* finger, eng::ActionInterval* middle, void (EventActionLayer::*done)())
{
    // The layer runs the steps, so the finger is never taken down by its own action.
    runAction(eng::Sequence::create(
        eng::TargetedAction::create(finger, fadeIn()), eng::TargetedAction::create(finger, middle),
        eng::TargetedAction::create(finger, fadeOut()), eng::CallFunc::create([this, done] { (this->*done)(); })));
}

void EventActionLayer::swipe()
{
    const eng::Size v = screen::visibleSize();
    eng::Sprite* flick = addPicture("tuto_flick_01.png");
    flick->setPosition(v.width / 2.f - 45.f, v.height - 528.f);
    runFinger(flick, flipBook(kFlickFrames, 0.4f, 2), &EventActionLayer::endActionRemove);
}

void EventActionLayer::tapHint()
{
    const eng::Size v = screen::visibleSize();
    // A dark band over the field, with the drumming finger on it.
    auto* band = eng::LayerColor::create({0, 0, 0, 255}, 640.f, 758.f);
    band->setOpacity(0);
    band->setPosition(v.width / 2.f - 320.f, v.height - 420.f - 758.f);
    addChild(band);
    eng::Sprite* drum = eng::Sprite::createWithSpriteFrameName(kRendaFrames[0]);
    if (!drum) drum = eng::Sprite::create();
    drum->setOpacity(0);
    drum->setPosition(v.width / 2.f - 20.f, 379.f + 40.f);
    band->addChild(drum);
    runAction(eng::Sequence::create(
        eng::TargetedAction::create(band, eng::FadeTo::create(kFadeSeconds, 180)),
        eng::TargetedAction::create(drum, fadeIn()), eng::TargetedAction::create(drum, flipBook(kRendaFrames, 0.2f, 4)),
        eng::TargetedAction::create(drum, fadeOut()), eng::TargetedAction::create(band, fadeOut()),
        eng::CallFunc::create([this] { endActionRemove(); })));
}

void EventActionLayer::waitFinger()
{
    listen(heldTapListener_, story::kHeldPageTapped, &EventActionLayer::onHeldPageTapped);
    runFinger(addFinger(target_), eng::DelayTime::create(2.f), &EventActionLayer::endActionRemove);
}

void EventActionLayer::waitTapFinger()
{
    listen(heldTapListener_, story::kHeldPageTapped, &EventActionLayer::onHeldPageTapped);
    runFinger(addFinger(target_),
              flipBook({"tuto_tap_01.png", "tuto_tap_02.png", "tuto_tap_03.png", "tuto_tap_03.png"}, 0.5f, 1),
              &EventActionLayer::endActionRemove);
}

void EventActionLayer::onHeldPageTapped(eng::EventCustom* /*event*/)
{
    dropListener(heldTapListener_);
    // The finger's show goes on at full strength and ends without a word: the text
    // has gone on already.
    stopAllActions();
    finger_->stopAllActions();
    finger_->setOpacity(255);
    runAction(eng::Sequence::create(eng::DelayTime::create(1.f), eng::TargetedAction::create(finger_, fadeOut()),
                                    eng::CallFunc::create([this] { endRemove(); })));
    endAction();
}

void EventActionLayer::finger()
{
    eng::Sprite* finger = addFinger(target_);
    endAction();
    runFinger(finger, eng::DelayTime::create(2.f), &EventActionLayer::endRemove);
}

void EventActionLayer::tapFinger()
{
    eng::Sprite* finger = addFinger(target_);
    endAction();
    runFinger(finger, flipBook(kTapFrames, 0.5f, 1), &EventActionLayer::endRemove);
}

void EventActionLayer::fingerLevelFive()
{
    finger_ = addPicture(kTapFrames[0]);
    // Down onto the level-up button, wherever its popup stands.
    setFingerPosition(finger_, "レベルアップボタン");
    finger_->runAction(flipBook(kTapFrames, 0.5f, 0));
    finger_->runAction(fadeIn());
    listen(levelUpListener_, events::kTutorialLevelFiveDone, &EventActionLayer::onLevelFiveDone);
    endAction();
}

void EventActionLayer::onLevelFiveDone(eng::EventCustom* /*event*/)
{
    if (finger_) finger_->stopAllActions();
    dropListener(levelUpListener_);
    endRemove();
}

// While a step waits for a control the finger keeps tapping on it, so the player
// who looked away still finds what the game waits for. The five-level wait has
// the level-up finger of its own, and gauges are nothing to press.
void EventActionLayer::pointAtWaitedControl()
{
    if (getActionKeyIndex(target_) == kLevelFiveIndex || getActionControlKey(target_).empty()) return;
    if (const int lift = itemRowLift(target_); lift > 0)
        eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(events::kLiftMenuRows, lift);
    addFinger(target_);
    finger_->runAction(fadeIn());
    finger_->runAction(flipBook(kTapFrames, 0.5f, 0));
}

void EventActionLayer::waitSign()
{
    const eng::Size v = screen::visibleSize();
    eng::Sprite* sign = eng::Sprite::create("Images/other/wait.png");
    if (!sign) sign = eng::Sprite::create();
    sign->setPosition(v.width / 2.f, v.height - 400.f);
    addChild(sign);
    runAction(eng::Sequence::create(eng::DelayTime::create(1.f), eng::TargetedAction::create(sign, fadeOut()),
                                    eng::CallFunc::create([this] { endActionRemove(); })));
}
