// The steps that change the talk window: its style, whether it shows, where it
// stands, and the two buttons at the very end of the story.

#include "engine/base/Retained.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "services/NativeLink.h"
#include "services/SoundManager.h"
#include "state/AdCounters.h"
#include "state/GameData.h"
#include "state/GameManager.h"
#include "state/Progress.h"
#include "story/EventActionLayer.h"
#include "story/TalkLayer.h"
#include "widgets/GameBroadcasts.h"
#include "widgets/StoryEvents.h"

#include <functional>

namespace {

constexpr int kReviewAnalytics = 102;
constexpr int kBackToGameAnalytics = 103;
constexpr int kBackToGameAd = 9;
constexpr int kFreePlayArea = 12;
constexpr float kButtonY = 54.f;

enum WindowPlace { kCentre = 0, kTop = 1, kBottom = 2 };

// A wide button in the message window, numbered as the window's action button
// (the next page takes it away).
eng::ui::Button* addWindowButton(TalkLayer& talk, const char* title, std::function<void()> pressed)
{
    eng::Sprite* window = talk.getWindow();
    if (!window) return nullptr;
    window->removeChildByTag(TalkLayer::kActionButton);
    auto* button = eng::ui::Button::create("btn_m_on.png", "btn_m_off.png", "", eng::ui::TextureResType::PLIST);
    button->setTitleText(title);
    button->setTitleFontName(GameManager::fontName());
    button->setTitleFontSize(32);
    // Along the bottom of the window, under the two lines of the page: higher up it
    // would cover the name plate and the first line.
    button->setPosition(eng::Director::getInstance()->getVisibleSize().width / 2.f, kButtonY);
    button->addTouchEventListener([pressed = std::move(pressed)](eng::Ref*, eng::ui::Button::TouchEventType type) {
        if (type == eng::ui::Button::TouchEventType::ENDED) pressed();
    });
    window->addChild(button, 0, TalkLayer::kActionButton);
    return button;
}

} // namespace

void EventActionLayer::frameChange()
{
    if (TalkLayer* talk = getTalk())
        talk->setPendingFrame(target_ == "STORY" ? TalkLayer::kStoryFrame : TalkLayer::kPopupFrame);
    endActionRemove();
}

void EventActionLayer::frameOff()
{
    if (TalkLayer* talk = getTalk(); talk && talk->getWindow()) talk->getWindow()->setVisible(false);
    endActionRemove();
}

void EventActionLayer::frameOn()
{
    if (TalkLayer* talk = getTalk(); talk && talk->getWindow()) talk->getWindow()->setVisible(true);
    endActionRemove();
}

void EventActionLayer::frameCenter()
{
    if (TalkLayer* talk = getTalk()) talk->framePosition(kCentre, kFadeSeconds);
    endActionRemove();
}

void EventActionLayer::frameTop()
{
    if (TalkLayer* talk = getTalk()) talk->framePosition(kTop, kFadeSeconds);
    endActionRemove();
}

// The second forms leave the tall screen alone: its window does not cover what the
// step points at.
void EventActionLayer::frameTop2()
{
    if (TalkLayer* talk = getTalk(); talk && !GameManager::is4inch()) talk->framePosition(kTop, kFadeSeconds);
    endActionRemove();
}

void EventActionLayer::frameBottom()
{
    if (TalkLayer* talk = getTalk()) talk->framePosition(kBottom, kFadeSeconds);
    endActionRemove();
}

void EventActionLayer::frameBottom2()
{
    if (TalkLayer* talk = getTalk(); talk && !GameManager::is4inch()) talk->framePosition(kBottom, kFadeSeconds);
    endActionRemove();
}

void EventActionLayer::reviewButton()
{
    if (TalkLayer* talk = getTalk()) {
        addWindowButton(*talk, "レビューを書く", [] {
            SoundManager::getInstance()->playOpen();
            gameData().sendGatEvent(kReviewAnalytics);
            NativeLink::launchUrl(gameData().getReviewUrl());
        });
    }
    endActionRemove();
}

void EventActionLayer::backToGameButton()
{
    TalkLayer* talk = getTalk();
    if (!talk) {
        endActionRemove();
        return;
    }
    talk->setTouchEnable(false);
    backButton_ = eng::Retained<eng::ui::Button>(addWindowButton(*talk, "ゲームにもどる", [this] { backToGame(); }));
    if (!backButton_) {
        endActionRemove();
        return;
    }
}

void EventActionLayer::backToGame()
{
    backButton_->setEnabled(false);
    SoundManager::getInstance()->playOpen();
    gameData().sendGatEvent(kBackToGameAnalytics);
    progress().setNowAreaNumber(kFreePlayArea);
    GameBroadcasts::updateArea();
    const eng::Retained<EventActionLayer> keep(this);
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(story::kPageTouch);
    adCounters().reqAdInter(kBackToGameAd);
    endActionRemove();
}
