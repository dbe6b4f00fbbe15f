/*
 * Builds the opening book and runs it from the first page to the start button. init() stacks a
 * black sprite, the background with its page view, and the two arrows. Swipes and arrows both end
 * in onPageTurned(), which takes the page number from the page view and sets the buttons to match.
 * Pressing start sets pageCount_ to -1, the mark that the book is closing, then fades the
 * background, sends the finished event and removes the layer.
 */
#include "story/OpeningLayer.h"

#include "engine/action/Actions.h"
#include "engine/base/CreateFunc.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "services/SoundManager.h"
#include "state/GameData.h"
#include "state/GameManager.h"
#include "story/ReplayCloseButton.h"
#include "story/StoryTags.h"
#include "widgets/CustomPageView.h"
#include "widgets/EventLabel.h"
#include "widgets/StoryEvents.h"
#include "widgets/VisibleScreen.h"

#include <cstdio>

namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr int kRightArrowOnFirstPageEvent = 5;
constexpr int kStartPressedEvent = 6;

// Acts when a touch on the button ends.
void onTouchEnded(eng::ui::Button* button, std::function<void()> action)
{
    // Only ENDED acts, so the press itself and a cancelled touch do nothing. The lambda owns the
    // action and keeps it for as long as the button holds the listener.
    button->addTouchEventListener([action = std::move(action)](eng::Ref*, eng::ui::Button::TouchEventType type) {
        if (type == eng::ui::Button::TouchEventType::ENDED) action();
    });
}

} // namespace

OpeningLayer* OpeningLayer::create() { return create_func<OpeningLayer>::create(); }

bool OpeningLayer::init()
{
    if (!Layer::init()) return false;
    // Has to come before addPages(), which already runs the event texts that may use these tags.
    story::registerStoryTags();
    const eng::Size v = screen::visibleSize();
    setCascadeOpacityEnabled(true);

    eng::Sprite* black = GameManager::makeBlackSprite();
    black->setCascadeOpacityEnabled(true);
    addChild(black);

    background_ = eng::Sprite::create("Images/other/op_bg.png");
    if (!background_) return false;
    background_->setPosition(v.width / 2.f, v.height / 2.f);
    // Opacity is passed down only through nodes that cascade it. The page view, pages and pictures
    // set this too, so that one fade of the background takes the whole book with it.
    background_->setCascadeOpacityEnabled(true);
    addChild(background_);

    currentPage_ = 0;
    soundedPage_ = 0;
    addPages();
    addArrows();

    if (GameManager::isUserEvent()) {
        addChild(makeReplayCloseButton([this] {
            // The event goes out first, because removing the layer may destroy it, and this lambda
            // still needs the layer for its dispatcher.
            getEventDispatcher()->dispatchCustomEvent(story::kTalkFinished, std::string(story::kReplayClosed));
            removeFromParent();
        }));
    }
    SoundManager::getInstance()->changeBGM(gameData().getOpeningBgm() + ".mp3", 0.5f);
    return true;
}

void OpeningLayer::addPages()
{
    const eng::Size v = screen::visibleSize();
    pageView_ = CustomPageView::create();
    pageView_->setTouchEnabled(true);
    pageView_->setContentSize(v);
    pageView_->setCascadeOpacityEnabled(true);
    // The background is drawn for a screen 1136 high; the pages sit in its middle.
    pageView_->setPosition(0.f, (1136.f - v.height) / 2.f);

    pageCount_ = gameData().getOpeningCount();
    for (int i = 0; i < pageCount_; ++i) {
        eng::ui::Layout* page = eng::ui::Layout::create();
        page->setCascadeOpacityEnabled(true);
        addPagePicture(page, i);
        // If the label cannot be made, the page is still added, just without text, so page numbers
        // keep matching the text indices.
        if (EventLabel* text =
                EventLabel::createWithTTF(GameManager::getFontConfig(32), "", eng::TextHAlignment::LEFT, 520)) {
            text->setColor(EventLabel::kStoryInk);
            text->setTextColor({87, 62, 28, 255});
            text->setPosition(v.width / 2.f, v.height / 2.f);
            text->runEventText(gameData().getOpeningText(i), -1.f, true);
            page->addChild(text);
        }
        // Only the last page gets the start button. With no pages at all startButton_ stays null,
        // which is why onPageTurned() checks it.
        if (i == pageCount_ - 1) {
            startButton_ = eng::ui::Button::create("btn_m_on.png", "btn_m_off.png", "", eng::ui::TextureResType::PLIST);
            startButton_->setPosition(v.width / 2.f, v.height / 2.f - 300.f);
            startButton_->setCascadeOpacityEnabled(true);
            startButton_->setTitleText("スタート");
            startButton_->setTitleFontName(GameManager::fontName());
            startButton_->setTitleFontSize(32);
            onTouchEnded(startButton_, [this] { onStart(); });
            startButton_->setPressedByKeys({eng::KeyCode::KEY_ENTER, eng::KeyCode::KEY_SPACE});
            page->addChild(startButton_);
        }
        pageView_->addPage(page);
    }
    // The page view hangs on the background, so its position counts from the background's corner:
    // on a screen 960 high, y is (1136 - 960) / 2 = 88.
    background_->addChild(pageView_);
    pageView_->addEventListener([this](eng::Ref*, eng::ui::PageView::EventType) { onPageTurned(); });
}

void OpeningLayer::addPagePicture(eng::Node* page, int index)
{
    // Each page has its picture, with the page's title, standing on the text.
    char file[64];
    // File numbers start at 1 and have two digits: index 0 reads op_page_01.png. A page whose
    // picture is missing shows its text alone.
    std::snprintf(file, sizeof file, "Images/other/op_page_%02d.png", index + 1);
    eng::Sprite* picture = eng::Sprite::create(file);
    if (!picture) return;
    const eng::Size v = screen::visibleSize();
    // Anchored at its bottom edge, the picture grows upwards from its line, whatever its height.
    // On a screen 1136 high that line is at 568 + 100 = 668.
    picture->setAnchorPoint({0.5f, 0.f});
    picture->setPosition(v.width / 2.f, v.height / 2.f + kPictureAboveCentre);
    picture->setCascadeOpacityEnabled(true);
    page->addChild(picture);
}

void OpeningLayer::addArrows()
{
    const eng::Size v = screen::visibleSize();
    leftButton_ = eng::ui::Button::create("btn_left.png", "", "", eng::ui::TextureResType::PLIST);
    // The left arrow's width places both arrows, so they stand at equal distances from the sides:
    // a width of 60 puts their centres 46 in from each edge.
    const float arrowWidth = leftButton_->getContentSize().width;
    leftButton_->setPosition(arrowWidth / 2.f + 16.f, 150.f);
    // The book opens on page 0, where there is nothing to go back to.
    leftButton_->setVisible(false);
    onTouchEnded(leftButton_, [this] { onLeft(); });
    addChild(leftButton_);

    rightButton_ = eng::ui::Button::create("btn_right.png", "", "", eng::ui::TextureResType::PLIST);
    rightButton_->setPosition(v.width - arrowWidth / 2.f - 16.f, 150.f);
    onTouchEnded(rightButton_, [this] { onRight(); });
    addChild(rightButton_);
}

void OpeningLayer::onPageTurned()
{
    currentPage_ = static_cast<int>(pageView_->getCurrentPageIndex());
    // Compared with soundedPage_ and not with the old currentPage_, because onLeft() and onRight()
    // have already moved currentPage_ by the time this runs. It also keeps a repeated event for
    // the same page silent.
    if (currentPage_ != soundedPage_) {
        SoundManager::getInstance()->playSE("se_op_page.mp3");
        soundedPage_ = currentPage_;
    }
    // Once start is pressed the count is -1, and a later page event would pass the last-page test
    // (page >= -2) and fade the start button in again.
    if (pageCount_ == -1) return;
    if (currentPage_ == 0) {
        leftButton_->setVisible(false);
    } else if (currentPage_ >= pageCount_ - 1) {
        // With four pages, page 3 comes here, while pages 1 and 2 take the branch below. That
        // branch clears the start button, so that it fades in on reaching the last page.
        rightButton_->setVisible(false);
        if (startButton_) startButton_->runAction(eng::FadeTo::create(kFadeSeconds, 255));
    } else {
        if (startButton_) startButton_->setOpacity(0);
        rightButton_->setVisible(true);
        leftButton_->setVisible(true);
    }
}

void OpeningLayer::onLeft()
{
    // The number changes before the scroll starts, so a second quick press counts on from the new
    // page: from page 2, two presses lead to 0 and a third does nothing.
    if (currentPage_ <= 0) return;
    --currentPage_;
    pageView_->scrollToPage(currentPage_);
}

void OpeningLayer::onRight()
{
    if (currentPage_ == 0) gameData().sendGatEvent(kRightArrowOnFirstPageEvent);
    // After start the limit is -1 - 1 = -2, so this arrow no longer scrolls.
    if (currentPage_ >= pageCount_ - 1) return;
    ++currentPage_;
    pageView_->scrollToPage(currentPage_);
}

void OpeningLayer::onStart()
{
    if (pageCount_ == -1) return;
    SoundManager::getInstance()->playOpen();
    gameData().sendGatEvent(kStartPressedEvent);
    // Set at once, before the fade, so that a second press during the half second returns at the
    // top and the finished event is not sent twice.
    pageCount_ = -1;
    startButton_->setEnabled(false);
    startButton_->runAction(eng::FadeTo::create(kFadeSeconds, 0));
    // The sequence runs on the layer, while the fade is aimed at the background. The event comes
    // before RemoveSelf, so the layer is still there when its callback runs.
    runAction(eng::Sequence::create(
        eng::TargetedAction::create(background_, eng::FadeTo::create(kFadeSeconds, 0)), eng::CallFunc::create([this] {
            getEventDispatcher()->dispatchCustomEvent(story::kTalkFinished, std::string(story::kOpeningLayerDone));
        }),
        eng::RemoveSelf::create()));
}
