/*
 * Turns one finger's sideways drag into page turns, placing all pages from a single scroll value.
 * Once touchBegan accepts a touch, moves write scroll_, and the release picks a page that
 * scrollToPage slides to over later update calls. currentIndex_ changes as soon as a slide starts,
 * while reportedIndex_ catches up on arrival; their difference decides whether the turning event
 * fires. Flick speed is timed by time_, which advances in update, so the view has to keep
 * receiving updates.
 */
#include "engine/ui/PageView.h"

#include "engine/base/CreateFunc.h"
#include "engine/event/Touch.h"
#include "engine/ui/Layout.h"
#include "engine/ui/WidgetMetrics.h"

#include <algorithm>
#include <cmath>

namespace eng::ui {

namespace {

// Fast at first, slowing towards the end: t = 0.5 already gives 0.75, and t = 1 gives 1.
float easeOut(float t) { return 1.f - (1.f - t) * (1.f - t); }

} // namespace

PageView* PageView::create() { return create_func<PageView>::create(); }

bool PageView::init()
{
    if (!Node::init()) return false;
    TouchHandlers handlers;
    handlers.began = [this](Touch* touch) { return touchBegan(touch); };
    handlers.moved = [this](Touch* touch) { touchMoved(touch); };
    handlers.ended = [this](Touch* touch) { touchEnded(touch); };
    handlers.cancelled = [this](Touch* touch) { touchCancelled(touch); };
    listener_ = attachTouchListener(this, std::move(handlers), true);
    scheduleUpdate();
    return true;
}

void PageView::setContentSize(const Size& size)
{
    Node::setContentSize(size);
    for (Node* page : pages_) {
        if (dynamic_cast<Layout*>(page)) page->setContentSize(size);
    }
    // The old scroll fits the old width only. Page 2 rests at -600 when the width is 300, but
    // needs -800 at width 400 to stay at x = 0.
    scroll_ = restingScrollFor(currentIndex_);
    placePages();
}

void PageView::addPage(Node* page)
{
    if (!page || std::find(pages_.begin(), pages_.end(), page) != pages_.end()) return;
    if (dynamic_cast<Layout*>(page)) page->setContentSize(getContentSize());
    pages_.push_back(page);
    addChild(page);
    placePages();
}

void PageView::removeAllPages()
{
    for (Node* page : pages_)
        removeChild(page, true);
    pages_.clear();
    // Both indices go back together, so emptying the view leaves no page turn to report.
    currentIndex_ = 0;
    reportedIndex_ = 0;
    scroll_ = 0.f;
    sliding_ = false;
}

Node* PageView::getPage(std::ptrdiff_t index) const
{
    if (index < 0 || index >= static_cast<std::ptrdiff_t>(pages_.size())) return nullptr;
    return pages_[static_cast<std::size_t>(index)];
}

float PageView::restingScrollFor(std::ptrdiff_t index) const
{
    return -static_cast<float>(index) * getContentSize().width;
}

void PageView::placePages()
{
    const float width = getContentSize().width;
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        pages_[i]->setPosition(static_cast<float>(i) * width + scroll_, 0.f);
    }
}

float PageView::getCurrentPagePositionX() const
{
    const Node* page = getPage(currentIndex_);
    return page ? page->getPositionX() : 0.f;
}

void PageView::movePagesBy(float dx)
{
    scroll_ += dx;
    placePages();
}

void PageView::scrollToPage(std::ptrdiff_t index)
{
    if (!getPage(index)) return;
    currentIndex_ = index;
    slideFrom_ = scroll_;
    slideTo_ = restingScrollFor(index);
    slideElapsed_ = 0.f;
    sliding_ = true;
    // Already in place, so the view arrives within this call without waiting for update, and the
    // turning event may fire before scrollToPage returns.
    if (std::fabs(slideTo_ - slideFrom_) < 0.01f) {
        scroll_ = slideTo_;
        placePages();
        arrive();
    }
}

void PageView::setCurrentPageIndex(std::ptrdiff_t index)
{
    if (!getPage(index)) return;
    currentIndex_ = index;
    // Marking the page as reported keeps a later arrive from announcing this jump.
    reportedIndex_ = index;
    sliding_ = false;
    scroll_ = restingScrollFor(index);
    placePages();
}

void PageView::arrive()
{
    sliding_ = false;
    if (currentIndex_ != reportedIndex_) firePageTurning();
}

void PageView::firePageTurning()
{
    // Set before the callback, so a listener that calls scrollToPage from inside it does not get
    // the same page reported again.
    reportedIndex_ = currentIndex_;
    if (callback_) {
        // The listener may drop the last reference to the view.
        retain();
        callback_(this, EventType::TURNING);
        release();
    }
}

void PageView::setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }

void PageView::setSwallowTouches(bool swallow) { setListenerSwallows(listener_, swallow); }

bool PageView::showsWorldPoint(Vec2 worldPoint) const
{
    const Size size = getContentSize();
    return Rect(0.f, 0.f, size.width, size.height).containsPoint(convertToNodeSpace(worldPoint));
}

bool PageView::touchBegan(Touch* touch)
{
    if (!touchEnabled_ || trackedTouch_ >= 0 || !isRunning() || !isShownOnScreen(this)) return false;
    const Vec2 world = touch->getLocation();
    if (!showsWorldPoint(world) || !isWorldPointReachable(this, world)) return false;
    trackedTouch_ = touch->getId();
    touchStartInView_ = convertToNodeSpace(world);
    touchMoved_ = false;
    dragging_ = false;
    // Catching a sliding page holds it under the finger.
    sliding_ = false;
    scrollAtTouch_ = scroll_;
    lastMoveX_ = touchStartInView_.x;
    lastMoveTime_ = time_;
    releaseSpeed_ = 0.f;
    return true;
}

void PageView::touchMoved(Touch* touch)
{
    if (touch->getId() != trackedTouch_) return;
    const Vec2 now = convertToNodeSpace(touch->getLocation());
    const Vec2 total = now - touchStartInView_;
    if (!touchMoved_) {
        if (total.length() <= metrics::TAP_SLOP) return;
        // The direction is chosen once per touch. A way of (30, 40) past the slop is upright, and
        // dragging_ then stays false even if the finger later turns sideways.
        touchMoved_ = true;
        // Mostly sideways moves page; mostly upright ones are left to others.
        dragging_ = std::fabs(total.x) >= std::fabs(total.y);
    }
    if (!dragging_) return;
    // The pages stay under the finger from where it went down (the way inside the
    // slop counts too, and no rounding piles up over many moves).
    scroll_ = scrollAtTouch_ + total.x;
    placePages();
    const float elapsed = time_ - lastMoveTime_;
    // Several moves can arrive between two updates and see the same time_. Skipping them avoids
    // dividing by zero, and leaving lastMoveX_ alone carries their distance into the next speed:
    // 12 units over 0.016 s give 750 per second.
    if (elapsed > 0.f) {
        releaseSpeed_ = (now.x - lastMoveX_) / elapsed;
        lastMoveX_ = now.x;
        lastMoveTime_ = time_;
    }
}

void PageView::touchEnded(Touch* touch)
{
    if (touch->getId() != trackedTouch_) return;
    trackedTouch_ = -1;
    // A finger resting before it lifts is no flick.
    if (time_ - lastMoveTime_ > 0.1f) releaseSpeed_ = 0.f;
    if (dragging_) {
        dragging_ = false;
        // handleReleaseLogic may fire the turning event, whose listener may drop the view; this
        // holds it until the call returns.
        retain();
        handleReleaseLogic(touch);
        release();
    } else if (std::fabs(getCurrentPagePositionX()) > 0.01f) {
        // The touch caught the page in mid-slide without dragging it, so the slide resumes to the
        // same target.
        scrollToPage(currentIndex_);
    }
}

void PageView::touchCancelled(Touch* touch)
{
    if (touch->getId() != trackedTouch_) return;
    trackedTouch_ = -1;
    dragging_ = false;
    scrollToPage(currentIndex_);
}

void PageView::handleReleaseLogic(Touch* /*touch*/)
{
    if (pages_.empty()) return;
    const float x = getCurrentPagePositionX();
    const float turnDistance = getContentSize().width * metrics::PAGE_TURN_FRACTION;
    // Leftward drags make x negative. With a turn distance of 150, x = -160 turns on distance
    // alone, while x = -40 needs a leftward flick; a rightward flick from there turns nothing.
    const bool towardsNext = x < -turnDistance || (x < 0.f && releaseSpeed_ < -metrics::PAGE_FLICK_SPEED);
    const bool towardsPrevious = x > turnDistance || (x > 0.f && releaseSpeed_ > metrics::PAGE_FLICK_SPEED);
    const auto last = static_cast<std::ptrdiff_t>(pages_.size()) - 1;
    if (towardsNext && currentIndex_ < last) {
        scrollToPage(currentIndex_ + 1);
    } else if (towardsPrevious && currentIndex_ > 0) {
        scrollToPage(currentIndex_ - 1);
    } else {
        scrollToPage(currentIndex_);
    }
}

void PageView::update(float dt)
{
    // Advances even without a slide, since touch speeds are measured against it.
    time_ += dt;
    if (!sliding_) return;
    slideElapsed_ += dt;
    const float t = std::min(1.f, slideElapsed_ / metrics::PAGE_SCROLL_SECONDS);
    scroll_ = slideFrom_ + (slideTo_ - slideFrom_) * easeOut(t);
    placePages();
    // Kept last, since the listener it may call can release the view.
    if (t >= 1.f) arrive();
}

void PageView::visit(RenderContext& context, const AffineTransform& parentToWorld)
{
    visitClippedToContent(*this, context, parentToWorld, clipping_);
}

} // namespace eng::ui
