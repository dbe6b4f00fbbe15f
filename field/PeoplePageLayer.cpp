/*
 * Builds one page per area in a page view and links paging, arrows, arrow keys and upward swipes
 * to the rest of the game. A page turn, however it was started, ends in onPageTurned, which stores
 * the page, fades the arrows and decides whether the attack button is offered. A swipe runs apart
 * from that: it is checked against the shown page and the current area, then sent on as an event
 * chosen by game mode. Each frame the page positions decide which fields rest. The page view has
 * to exist before the other steps of init, since they read it or move it.
 */
#include "field/PeoplePageLayer.h"

#include "engine/action/Actions.h"
#include "engine/base/CreateFunc.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListener.h"
#include "engine/scene/ClippingRectangleNode.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/WidgetTouch.h"
#include "field/PeoplesLayer.h"
#include "services/SoundManager.h"
#include "state/GameData.h"
#include "state/GameManager.h"
#include "state/Progress.h"
#include "widgets/CustomPageView.h"
#include "widgets/GameBroadcasts.h"

#include <cmath>

namespace {

// Analytics: swipes up in the first tutorial and in area 1.
constexpr int kGatSwipeTutorial = 11;
constexpr int kGatSwipeArea1 = 34;
constexpr int kEndingSeenFlag = 5;

// Layers above the pages, in drawing order.
constexpr int kZPages = 0;
// An event field covers the pages but stays below the arrows and the swipe surface, so both keep
// their place over it.
constexpr int kZEventArea = 1;
constexpr int kZArrows = 2;
constexpr int kZSwipe = 3;

// Once this is true, neither a swipe nor the page shown offers a battle; only a replayed story
// still turns the attack button on.
bool endingSeen() { return progress().getGameFlag(kEndingSeenFlag) == 1; }

// The forest of the first tutorial and the witch's castle have no page of their
// own: whatever page shows, their fort is the one ahead, so their battles (the
// first one and the final one) can be opened from any page.
bool shownAreaIsAhead(std::ptrdiff_t page, int area) { return area == 0 || area == 13 || page + 1 == area; }

} // namespace

PeoplePageLayer* PeoplePageLayer::create(int area) { return create_func<PeoplePageLayer>::create(area); }

bool PeoplePageLayer::init(int area)
{
    if (!Layer::init()) return false;
    // Each level from here down to the fields cascades its opacity; a level without it would stop
    // a fade of this layer from reaching the people.
    setCascadeOpacityEnabled(true);
    addPages(area);
    addArrows();
    // Straight to the area's page (the fields are not slid past on the way in), with
    // the turn reported as if scrolled there; areas without a page keep the first.
    pageView_->changeToPage(area - 1);
    listenForSwipes();
    // Fields start awake, so those off the page are put to rest at once instead of at the first
    // update.
    restFieldsOutOfView();
    scheduleUpdate();
    // The payload chooses the way home: true jumps, false slides. Pages count from 0 and areas
    // from 1, so area 5 is page 4.
    addCustomListener(kGoHomeEvent, [this](eng::EventCustom* event) {
        const std::ptrdiff_t page = progress().getNowAreaNumber() - 1;
        if (event->getPayload().getBool()) {
            pageView_->changeToPage(page);
        } else {
            pageView_->scrollToPage(page);
        }
    });
    return true;
}

void PeoplePageLayer::addPages(int area)
{
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    pageView_ = CustomPageView::create();
    pageView_->setContentSize({visible.width, visible.height - 320.f});
    pageView_->setTouchEnabled(true);
    pageView_->setCascadeOpacityEnabled(true);
    for (int n = 1; n <= kPageCount; ++n) {
        const int tag = kPageTagBase + n;
        auto* page = eng::ui::Layout::create();
        page->setTag(tag);
        page->setCascadeOpacityEnabled(true);
        // One screen wide, so that what a field draws past its sides does not show on the
        // neighbouring page during a slide.
        auto* clip = eng::ClippingRectangleNode::create(eng::Rect(0.f, 0.f, visible.width, visible.height));
        clip->setCascadeOpacityEnabled(true);
        page->addChild(clip, 0, tag);
        PeoplesLayer* field = PeoplesLayer::create(n, progress().isAreaClear(n) || n == area);
        // The page is added even when its field could not be made. Leaving it out would shift the
        // later pages, and page n - 1 would no longer be area n.
        if (field) {
            field->setCascadeOpacityEnabled(true);
            clip->addChild(field, 0, tag);
        }
        pageView_->addPage(page);
    }
    pageView_->addEventListener([this](eng::Ref*, eng::ui::PageView::EventType) { onPageTurned(); });
    addChild(pageView_, kZPages);
}

void PeoplePageLayer::addArrows()
{
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    // The starting look fits the first page, with nothing to the left; the page turn reported
    // later in init sets the fades for the page really opened.
    leftArrow_ = makeArrow("btn_left.png", false, -1);
    rightArrow_ = makeArrow("btn_right.png", true, +1);
    const float y = GameManager::centerArea().y;
    if (leftArrow_) leftArrow_->setPosition(leftArrow_->getContentSize().width / 2.f + 8.f, y);
    if (rightArrow_) rightArrow_->setPosition(visible.width - rightArrow_->getContentSize().width / 2.f - 8.f, y);
}

eng::ui::Button* PeoplePageLayer::makeArrow(const char* frame, bool shown, int step)
{
    auto* arrow = eng::ui::Button::create(frame, "", "", eng::ui::TextureResType::PLIST);
    if (!arrow) return nullptr;
    arrow->setCascadeOpacityEnabled(true);
    arrow->setOpacity(shown ? 255 : 0);
    arrow->addClickEventListener([this, arrow, step](eng::Ref*) {
        // Faded out, the arrow is still there but does nothing.
        if (arrow->getOpacity() != 0) turnPage(step);
    });
    // The arrow keys turn the pages as the arrows do, faded or not, where a finger
    // could reach the arrow.
    auto* keys = eng::EventListenerKeyboard::create();
    const eng::KeyCode key = step < 0 ? eng::KeyCode::KEY_LEFT_ARROW : eng::KeyCode::KEY_RIGHT_ARROW;
    keys->onKeyPressed = [this, arrow, step, key](eng::KeyCode code, eng::Event* event) {
        if (code != key || !arrow->isEnabled()) return;
        const eng::Size size = arrow->getContentSize();
        // Tested at the middle of the arrow: for one of 80 by 60 that is the point (40, 30),
        // turned into world space.
        if (eng::ui::isCoveredAt(arrow, arrow->convertToWorldSpace({size.width / 2.f, size.height / 2.f}))) return;
        turnPage(step);
        // Stopped only here, so a key that was refused above goes on to other listeners. It counts
        // as used even when turnPage declines because of the game mode.
        event->stopPropagation();
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, arrow);
    addChild(arrow, kZArrows);
    return arrow;
}

void PeoplePageLayer::turnPage(int step)
{
    // Leaves before the sound, so outside free play an arrow or key is silent as well as without
    // effect.
    if (progress().getGameMode() != GameMode::FreePlay) return;
    SoundManager::getInstance()->playOpen();
    const std::ptrdiff_t current = pageView_->getCurrentPageIndex();
    if (step < 0 && current > 0) pageView_->scrollToPage(current - 1);
    if (step > 0 && current <= kPageCount - 1) pageView_->scrollToPage(current + 1);
}

void PeoplePageLayer::listenForSwipes()
{
    // An empty layer that only gives the listener its place above the pages. The touch is not
    // swallowed, so the same finger can still drag a page.
    eng::Layer* surface = eng::Layer::create();
    addChild(surface, kZSwipe);
    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](eng::Touch* touch, eng::Event*) {
        touchStart_ = touch->getLocationInView();
        // Without true here the touch would not be followed and onTouchEnded would not come.
        return true;
    };
    listener->onTouchEnded = [this](eng::Touch* touch, eng::Event*) { onSwipeEnded(touch); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, surface);
}

void PeoplePageLayer::onSwipeEnded(eng::Touch* touch)
{
    if (progress().isButtonMask(Progress::eMaskAttack)) return;
    const eng::Vec2 end = touch->getLocationInView();
    const float rise = touchStart_.y - end.y; // view y grows downwards
    // Both sides are cut to whole numbers, so the finger must rise at least 251: from y 700 to 449
    // counts, a rise of 250.9 does not. Downward swipes have a negative rise and are dropped by
    // the second test.
    if (static_cast<int>(std::fabs(rise)) <= static_cast<int>(kSwipeDistance) || rise <= 0.f) return;
    const int area = progress().getNowAreaNumber();
    if (!shownAreaIsAhead(static_cast<std::ptrdiff_t>(pageView_->getCurrentPageIndex()), area)) return;
    if (endingSeen()) return;

    const GameMode mode = progress().getGameMode();
    // The tutorial is asked first, so a swipe made in area 1 during it is counted once, as a
    // tutorial swipe.
    if (mode == GameMode::Tutorial1) {
        gameData().sendGatEvent(kGatSwipeTutorial);
    } else if (area == 1) {
        gameData().sendGatEvent(kGatSwipeArea1);
    }
    if (mode == GameMode::FreePlay) {
        getEventDispatcher()->dispatchCustomEvent(kBattleEvent);
    } else {
        getEventDispatcher()->dispatchCustomEvent(kTutorialStepEvent, events::kKeyTutorialAttack);
    }
}

void PeoplePageLayer::onPageTurned()
{
    const auto page = static_cast<int>(pageView_->getCurrentPageIndex());
    progress().setNowPage(page);
    GameBroadcasts::resetButton();
    showArrow(leftArrow_, page == 0);
    showArrow(rightArrow_, page == kPageCount - 1);
    // With area 5 current this holds on page 4 alone; with area 0 or 13 it holds on every page
    // until the ending has been seen.
    const bool onCurrentArea = shownAreaIsAhead(page, progress().getNowAreaNumber()) && !endingSeen();
    GameBroadcasts::updateAttackButton(GameManager::isUserEvent() || onCurrentArea);
}

// Checked every frame because a drag or slide moves the pages gradually, long before a turn is
// reported.
void PeoplePageLayer::update(float /*dt*/) { restFieldsOutOfView(); }

void PeoplePageLayer::restFieldsOutOfView()
{
    const float width = pageView_->getContentSize().width;
    for (int area = 1; area <= kPageCount; ++area) {
        const eng::Node* page = pageView_->getPage(area - 1);
        PeoplesLayer* field = getField(area);
        if (!page || !field) continue;
        // With a width of 640, a page at 640 or -640 is just out of view and rests, while one at
        // 639 still shows a strip and stays awake.
        const float x = page->getPositionX();
        field->setResting(x <= -width || x >= width);
    }
}

void PeoplePageLayer::showArrow(eng::ui::Button* arrow, bool atEnd)
{
    if (!arrow) return;
    // A fade left from the previous turn would otherwise run on beside the new one and hide the
    // arrow too early.
    arrow->stopAllActions();
    if (atEnd) {
        arrow->runAction(eng::FadeOut::create(0.2f));
        return;
    }
    // The arrow is back at opacity 0 after 2.4 seconds, and from then on clicks on it are ignored.
    arrow->runAction(
        eng::Sequence::create(eng::FadeIn::create(0.2f), eng::DelayTime::create(2.f), eng::FadeOut::create(0.2f)));
}

// Works on visibility, not opacity, so a running fade is not disturbed. The upward swipe and the
// go-home event stay active.
void PeoplePageLayer::setPageEnable(bool enable)
{
    pageView_->setTouchEnabled(enable);
    for (eng::ui::Button* arrow : {leftArrow_, rightArrow_})
        if (arrow) arrow->setVisible(enable);
}

void PeoplePageLayer::addEventArea(int area)
{
    PeoplesLayer* field = PeoplesLayer::create(area, true);
    if (!field) return;
    field->setCascadeOpacityEnabled(true);
    // Added to this layer and not to a page, so getField does not find it and restFieldsOutOfView
    // does not put it to rest.
    addChild(field, kZEventArea, kEventAreaTag);
}

void PeoplePageLayer::removeEventArea()
{
    // Takes away one field per call, so each addEventArea needs its own removal.
    if (eng::Node* field = getChildByTag(kEventAreaTag)) field->removeFromParent();
}

PeoplesLayer* PeoplePageLayer::getField(int area) const
{
    // Page, clip and field carry the same tag, so one number leads down all three levels; area 3
    // is 1003 each time. Areas 0 and 13 have no page and give null.
    const int tag = kPageTagBase + area;
    eng::Node* page = pageView_->getChildByTag(tag);
    eng::Node* clip = page ? page->getChildByTag(tag) : nullptr;
    return clip ? dynamic_cast<PeoplesLayer*>(clip->getChildByTag(tag)) : nullptr;
}

void PeoplePageLayer::updateArea()
{
    for (int n = 1; n <= kPageCount; ++n)
        if (PeoplesLayer* field = getField(n)) field->updateArea();
}

void PeoplePageLayer::resetButton() { GameBroadcasts::resetButton(); }
