/*
 * Builds a transparent layer holding one stretchable bar picture, places it at the edge of a
 * scroll view and derives the bar's length and place from the lengths of view and content. Set-up
 * measures both, scales before it positions, since the position needs the bar's length, and
 * schedules the first fade. Each refresh restores full strength, restarts the fade delay, reads
 * the content's length and offset again and rescales only when that length has changed.
 */
#include "menus/ScrollBarView.h"

#include "engine/action/PropertyActions.h"
#include "engine/base/CreateFunc.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace {

constexpr const char* kVerticalPicture = "scrollbar_vertical.png";
constexpr const char* kHorizontalPicture = "scrollbar_horizontal.png";
constexpr float kThickness = 10.f;
// Half the horizontal picture's height plus one.
constexpr float kHorizontalGap = 11.f;

} // namespace

ScrollBarView* ScrollBarView::create(eng::ui::ScrollView* view, BarType type)
{
    return create_func<ScrollBarView>::create(view, type);
}

bool ScrollBarView::init(eng::ui::ScrollView* view, BarType type)
{
    if (!view || !initWithColor(eng::Color4B(0, 0, 0, 0))) return false;
    setAnchorPoint({0.f, 0.f});
    type_ = type;
    view_ = view;
    const eng::Size viewSize = view->getViewSize();
    const eng::Size contentSize = view->getContainerSize();
    float offset = 0.f;
    if (isVertical()) {
        bar_ = eng::Scale9Sprite::create(kVerticalPicture, eng::Rect(0, 0, 10, 20), eng::Rect(1, 4, 8, 12));
        if (!bar_) return false;
        bar_->setAnchorPoint({0.5f, 0.f});
        bar_->setPosition(bar_->getContentSize().width / 2 - 4, 0);
        viewLength_ = viewSize.height;
        contentLength_ = scaledLength_ = contentSize.height;
        offset = view->getContentOffset().y;
        setContentSize({kThickness, viewLength_});
    } else {
        // The horizontal picture lies on its side: 20 wide and 10 high.
        bar_ = eng::Scale9Sprite::create(kHorizontalPicture, eng::Rect(0, 0, 20, 10), eng::Rect(4, 1, 12, 8));
        if (!bar_) return false;
        bar_->setAnchorPoint({0.f, 0.5f});
        bar_->setPosition(0, 0);
        viewLength_ = viewSize.width;
        contentLength_ = scaledLength_ = contentSize.width;
        offset = view->getContentOffset().x;
        setContentSize({viewLength_, kThickness});
    }
    placeBesideView();
    setVisible(contentLength_ > viewLength_);
    addChild(bar_);
    setBarScale();
    setBarPosition(offset);
    // The view needs its parent by now: without one this still succeeds, but the bar is attached
    // to nothing.
    if (eng::Node* parent = view->getParent()) parent->addChild(this, kTag, kTag);
    scheduleOnce(&ScrollBarView::fadeOut, fadeDelay_);
    return true;
}

void ScrollBarView::placeBesideView()
{
    const eng::Vec2 origin = view_->getPosition();
    const eng::Size size = view_->getViewSize();
    switch (type_) {
    case kVerticalInside: setPosition(origin.x + size.width - kThickness, origin.y); break;
    case kVerticalOutside: setPosition(origin.x + size.width, origin.y); break;
    case kHorizontalInside: setPosition(origin.x, origin.y + kHorizontalGap); break;
    case kHorizontalOutside: setPosition(origin.x, origin.y - kHorizontalGap); break;
    }
}

void ScrollBarView::refresh()
{
    // A running fade must stop before the opacity is set, or it would go on dimming the bar;
    // dropping the pending callback lets the delay start anew.
    bar_->stopAllActions();
    bar_->setOpacity(255);
    unscheduleAllCallbacks();
    scheduleFade();

    const eng::Vec2 scrolled = view_->getContentOffset();
    const eng::Size contentSize = view_->getContainerSize();
    float offset = 0.f;
    if (isVertical()) {
        contentLength_ = contentSize.height;
        // The bounce past either end must not carry the bar beyond it.
        const float farEnd = std::min(0.f, -(contentLength_ - viewLength_));
        // With a view of 200 and content of 800 the far end is -600, so -650 becomes -600 and 30
        // becomes 0. Shorter content gives a far end of 0, which keeps the clamp's bounds in
        // order.
        offset = std::clamp(scrolled.y, farEnd, 0.f);
    } else {
        contentLength_ = contentSize.width;
        offset = scrolled.x;
    }
    setVisible(contentLength_ > viewLength_);
    if (contentLength_ != scaledLength_) setBarScale();
    setBarPosition(offset);
}

void ScrollBarView::scheduleFade() { scheduleOnce(&ScrollBarView::fadeOut, fadeDelay_); }

void ScrollBarView::fadeOut(float /*dt*/)
{
    if (fade_) bar_->runAction(eng::FadeTo::create(kFadeSeconds, 0));
}

void ScrollBarView::setBarScale()
{
    scaledLength_ = contentLength_;
    if (contentLength_ <= 0.f) return;
    // A view of 200 over content of 800 gives a bar of 50; over 4000 it gives 10, below the
    // minimum, and the picture keeps its size.
    barLength_ = viewLength_ * viewLength_ / contentLength_;
    if (barLength_ < kMinimumLength || barLength_ >= viewLength_) return;
    bar_->setPreferredSize(isVertical() ? eng::Size(kThickness, barLength_) : eng::Size(barLength_, kThickness));
}

void ScrollBarView::setBarPosition(float offset)
{
    if (contentLength_ <= 0.f) return;
    // One end of the list maps to 0, the other to view length - bar length.
    const float p = (-offset - viewLength_) / contentLength_ * viewLength_ + barLength_;
    // For view 200, content 800 and bar 50, offset 0 gives 0 and offset -600 gives (600 - 200) /
    // 800 * 200 + 50 = 150. The extra 1 admits a value slightly past the end; one outside the
    // range leaves the bar where it was.
    const float last = viewLength_ - barLength_ + 1.f;
    if (isVertical()) {
        if (p >= 0.f && p <= last) bar_->setPositionY(p);
    } else if (p > 0.f && p <= last) {
        bar_->setPositionX(p);
    }
}
