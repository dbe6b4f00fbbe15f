/*
 * Moves a container child behind a fixed window, with the container's position as the only record
 * of the offset. A drag feeds limited steps to applyOffset and records samples; on release these
 * give the coasting velocity, and an offset beyond the limits starts an animation back. Coasting
 * and animation advance in update, which also runs the clock for the samples. An accepted touch
 * stops both. applyOffset tells the subclass hook first, then the delegate.
 */
#include "engine/ui/ScrollView.h"

#include "engine/base/CreateFunc.h"
#include "engine/event/Touch.h"
#include "engine/ui/WidgetMetrics.h"

#include <algorithm>
#include <cmath>

namespace eng::ui {

namespace {

float easeOut(float t) { return 1.f - (1.f - t) * (1.f - t); }

} // namespace

ScrollView* ScrollView::create(Size viewSize, Node* container)
{
    return create_func<ScrollView>::create(viewSize, container);
}

bool ScrollView::init(Size viewSize, Node* container)
{
    if (!Node::init()) return false;
    setContentSize(viewSize);
    container_ = container ? container : Node::create();
    if (!container_) return false;
    // With the anchor at its bottom-left corner, the container's position is the content offset
    // itself.
    container_->setAnchorPoint(Vec2::ZERO);
    container_->setPosition(Vec2::ZERO);
    addChild(container_);

    TouchHandlers handlers;
    handlers.began = [this](Touch* touch) { return touchBegan(touch); };
    handlers.moved = [this](Touch* touch) { touchMoved(touch); };
    handlers.ended = [this](Touch* touch) { touchEnded(touch); };
    handlers.cancelled = [this](Touch* touch) { touchCancelled(touch); };
    attachTouchListener(this, std::move(handlers), false);
    scheduleUpdate();
    return true;
}

void ScrollView::setContainerSize(Size size)
{
    container_->setContentSize(size);
    // Only a view at rest is corrected here. With a view height of 400, shrinking the content from
    // 1000 to 700 raises the lower limit from -600 to -300, so an offset of -500 becomes -300.
    if (!dragging_ && !isMoving() && isOutOfLimits(getContentOffset())) applyOffset(clampToLimits(getContentOffset()));
}

Size ScrollView::getContainerSize() const { return container_->getContentSize(); }

Vec2 ScrollView::getContentOffset() const { return container_->getPosition(); }

Vec2 ScrollView::minContainerOffset() const
{
    const Size view = getViewSize();
    const Size content = getContainerSize();
    const float x = std::min(0.f, view.width - content.width);
    // A container shorter than the view rests with its top at the view's top.
    const float y = view.height - content.height;
    return {x, y};
}

// Not below the minimum on either axis, which std::clamp in clampToLimits requires.
Vec2 ScrollView::maxContainerOffset() const { return {0.f, std::max(0.f, minContainerOffset().y)}; }

Vec2 ScrollView::clampToLimits(Vec2 offset) const
{
    const Vec2 low = minContainerOffset();
    const Vec2 high = maxContainerOffset();
    return {std::clamp(offset.x, low.x, high.x), std::clamp(offset.y, low.y, high.y)};
}

// The tolerance keeps rounding errors from starting a bounce.
bool ScrollView::isOutOfLimits(Vec2 offset) const { return !clampToLimits(offset).equals(offset, 0.01f); }

Vec2 ScrollView::onAxes(Vec2 value) const
{
    if (direction_ == Direction::HORIZONTAL) return {value.x, 0.f};
    if (direction_ == Direction::VERTICAL) return {0.f, value.y};
    return value;
}

void ScrollView::setContentOffset(Vec2 offset, bool animated)
{
    coasting_ = false;
    if (animated) {
        startAnimation(offset, metrics::SCROLL_ANIMATION_SECONDS);
        return;
    }
    animating_ = false;
    applyOffset(offset);
}

void ScrollView::applyOffset(Vec2 offset)
{
    if (container_->getPosition() == offset) return;
    container_->setPosition(offset);
    onScrolled();
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

bool ScrollView::showsWorldPoint(Vec2 worldPoint) const
{
    const Size view = getViewSize();
    const Vec2 local = convertToNodeSpace(worldPoint);
    return Rect(0.f, 0.f, view.width, view.height).containsPoint(local);
}

bool ScrollView::touchBegan(Touch* touch)
{
    if (!touchEnabled_ || trackedTouch_ >= 0 || !isRunning() || !isShownOnScreen(this)) return false;
    const Vec2 world = touch->getLocation();
    if (!showsWorldPoint(world) || !isWorldPointReachable(this, world)) return false;
    trackedTouch_ = touch->getId();
    dragging_ = false;
    // Cleared here and not on release, so wasTouchDragged still answers for the last touch after
    // it has ended.
    touchMoved_ = false;
    coasting_ = false;
    animating_ = false;
    velocity_ = Vec2::ZERO;
    sampleCount_ = 0;
    touchStartInView_ = convertToNodeSpace(world);
    onTouchBeganInContainer(container_->convertToNodeSpace(world));
    return true;
}

void ScrollView::touchMoved(Touch* touch)
{
    if (touch->getId() != trackedTouch_) return;
    const Vec2 now = convertToNodeSpace(touch->getLocation());
    if (!touchMoved_) {
        if ((now - touchStartInView_).length() <= metrics::TAP_SLOP) return;
        touchMoved_ = true;
        dragging_ = true;
        onTouchBecameDrag();
        // The offset before the first step is the baseline for the release speed.
        recordSample();
    }
    const Vec2 previous = convertToNodeSpace(touch->getPreviousLocation());
    // Only the way since the previous event is applied, so crossing the slop does not make the
    // content jump by the whole slop.
    const Vec2 step = onAxes(now - previous);
    applyOffset(getContentOffset() + limitDragStep(getContentOffset(), step));
    recordSample();
}

Vec2 ScrollView::limitDragStep(Vec2 current, Vec2 step) const
{
    const Vec2 next = current + step;
    if (!bounceable_) return clampToLimits(next) - current;
    // Past an end the content follows the finger at a fraction, up to a limit.
    const Vec2 low = minContainerOffset();
    const Vec2 high = maxContainerOffset();
    const Size view = getViewSize();
    auto axis = [](float now, float move, float lowest, float highest, float limit) {
        // Moves back towards the content are not outward, so they pass undamped even from beyond
        // an end.
        const bool outward = (now + move < lowest && move < 0.f) || (now + move > highest && move > 0.f);
        if (!outward) return move;
        const float damped = move * metrics::OVERSCROLL_RESISTANCE;
        // The whole step is damped, not just the part beyond the end: with a resistance of 0.5 and
        // a lower limit of -600, a move of -20 from -590 becomes -10.
        const float target = std::clamp(now + damped, lowest - limit, highest + limit);
        return target - now;
    };
    return {axis(current.x, step.x, low.x, high.x, view.width * metrics::OVERSCROLL_LIMIT),
            axis(current.y, step.y, low.y, high.y, view.height * metrics::OVERSCROLL_LIMIT)};
}

void ScrollView::touchEnded(Touch* touch)
{
    if (touch->getId() != trackedTouch_) return;
    trackedTouch_ = -1;
    if (!touchMoved_) {
        onTouchTapped(container_->convertToNodeSpace(touch->getLocation()));
        return;
    }
    const bool wasDragging = dragging_;
    dragging_ = false;
    if (!wasDragging) return;
    velocity_ = releaseVelocity();
    // Coasting starts only inside the limits. Past an end, or when the speed is too low,
    // startBounceBack takes over, and it moves nothing if the offset is within them.
    coasting_ = velocity_.length() > metrics::COAST_STOP_SPEED && !isOutOfLimits(getContentOffset());
    if (!coasting_) startBounceBack();
}

void ScrollView::touchCancelled(Touch* touch)
{
    if (touch->getId() != trackedTouch_) return;
    trackedTouch_ = -1;
    dragging_ = false;
    startBounceBack();
}

void ScrollView::recordSample()
{
    // nextSample_ is the slot to overwrite, so the newest sample sits one behind it;
    // releaseVelocity adds SAMPLE_COUNT before the modulo to keep indices from going negative.
    samples_[nextSample_] = {time_, getContentOffset()};
    nextSample_ = (nextSample_ + 1) % SAMPLE_COUNT;
    sampleCount_ = std::min(sampleCount_ + 1, SAMPLE_COUNT);
}

// The speed over the last tenth of a second of the drag (zero when the finger
// rested before lifting).
Vec2 ScrollView::releaseVelocity() const
{
    if (sampleCount_ < 2) return Vec2::ZERO;
    const Sample& newest = samples_[(nextSample_ + SAMPLE_COUNT - 1) % SAMPLE_COUNT];
    const Sample* oldest = &newest;
    // Walks back in time and stops at the first sample older than 0.1 s, so a slow early part of
    // the drag does not dilute the flick.
    for (int i = 2; i <= sampleCount_; ++i) {
        const Sample& candidate = samples_[(nextSample_ + SAMPLE_COUNT - i) % SAMPLE_COUNT];
        if (time_ - candidate.time > 0.1f) break;
        oldest = &candidate;
    }
    const float elapsed = newest.time - oldest->time;
    if (elapsed <= 0.f || time_ - newest.time > 0.1f) return Vec2::ZERO;
    Vec2 velocity = (newest.offset - oldest->offset) / elapsed;
    const float speed = velocity.length();
    // Scaling both axes alike caps the speed and keeps the direction.
    if (speed > metrics::COAST_MAX_SPEED) velocity = velocity * (metrics::COAST_MAX_SPEED / speed);
    return velocity;
}

void ScrollView::startBounceBack()
{
    coasting_ = false;
    const Vec2 offset = getContentOffset();
    if (isOutOfLimits(offset)) startAnimation(clampToLimits(offset), metrics::BOUNCE_BACK_SECONDS);
}

// Starts from the present offset, so replacing a running animation causes no jump. Callers clear
// coasting_ first, or update would run both movements in one frame.
void ScrollView::startAnimation(Vec2 target, float seconds)
{
    animating_ = true;
    animationFrom_ = getContentOffset();
    animationTo_ = target;
    animationElapsed_ = 0.f;
    animationSeconds_ = seconds;
}

void ScrollView::update(float dt)
{
    time_ += dt;
    // Coasting goes first: a coast that overshoots an end starts the bounce, whose first step then
    // runs in this same update.
    if (coasting_) stepCoast(dt);
    if (animating_) stepAnimation(dt);
}

void ScrollView::stepCoast(float dt)
{
    const Vec2 next = getContentOffset() + velocity_ * dt;
    // Raising the factor to the power dt makes the slowing independent of frame rate: two steps of
    // 0.5 s leave the same speed as one of 1 s.
    velocity_ = velocity_ * std::pow(metrics::COAST_DECAY_PER_SECOND, dt);
    if (isOutOfLimits(next)) {
        // Running into an end: stop there (bounceable views overshoot a little first).
        const Vec2 limited = bounceable_ ? next : clampToLimits(next);
        applyOffset(limited);
        startBounceBack();
        return;
    }
    applyOffset(next);
    if (velocity_.length() < metrics::COAST_STOP_SPEED) coasting_ = false;
}

void ScrollView::stepAnimation(float dt)
{
    animationElapsed_ += dt;
    // A duration of zero finishes at once instead of dividing by zero.
    const float t = animationSeconds_ <= 0.f ? 1.f : std::min(1.f, animationElapsed_ / animationSeconds_);
    applyOffset(animationFrom_ + (animationTo_ - animationFrom_) * easeOut(t));
    if (t >= 1.f) animating_ = false;
}

void ScrollView::visit(RenderContext& context, const AffineTransform& parentToWorld)
{
    visitClippedToContent(*this, context, parentToWorld, clipping_);
}

} // namespace eng::ui
