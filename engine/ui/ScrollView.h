#pragma once
// A window onto a larger container that the finger drags, coasts after a flick and
// springs back when pulled past an end. The view's own content size is the visible
// window; the container (a child it owns) holds what scrolls. What lies outside the
// window is clipped.
//
// The content offset is the container's position: (0, 0) shows its bottom-left
// corner at the view's bottom-left; a container taller than the view shows its top
// at offset y = viewHeight - containerHeight.

#include "engine/scene/Node.h"
#include "engine/ui/WidgetTouch.h"

namespace eng::ui {

class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    // Every change of the content offset: drags, coasting, bounces, animations.
    virtual void scrollViewDidScroll(ScrollView* view) { (void)view; }
};

class ScrollView : public Node, public TouchDragState {
public:
    enum class Direction { HORIZONTAL, VERTICAL, BOTH };

    // `container` null makes an empty one; the view retains it as its child.
    static ScrollView* create(Size viewSize, Node* container = nullptr);
    bool init() override { return init(Size(200.f, 200.f), nullptr); }
    virtual bool init(Size viewSize, Node* container);

    void setViewSize(Size size) { setContentSize(size); }
    [[nodiscard]] Size getViewSize() const { return getContentSize(); }
    [[nodiscard]] Node* getContainer() const { return container_; }
    // The size of what scrolls; the offset is kept inside its new limits.
    void setContainerSize(Size size);
    [[nodiscard]] Size getContainerSize() const;

    void setDirection(Direction direction) { direction_ = direction; }
    [[nodiscard]] Direction getDirection() const { return direction_; }
    void setBounceable(bool bounceable) { bounceable_ = bounceable; }
    [[nodiscard]] bool isBounceable() const { return bounceable_; }
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    [[nodiscard]] bool isTouchEnabled() const { return touchEnabled_; }
    void setClippingToBounds(bool clipping) { clipping_ = clipping; }
    [[nodiscard]] bool isClippingToBounds() const { return clipping_; }

    // Borrowed; the delegate must outlive the view or unset itself.
    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
    [[nodiscard]] ScrollViewDelegate* getDelegate() const { return delegate_; }

    // Animated offsets slide there (ease out); either way the offset is not limited,
    // so callers can place the content anywhere, but a drag brings it back.
    void setContentOffset(Vec2 offset, bool animated = false);
    [[nodiscard]] Vec2 getContentOffset() const;
    // The offsets the view rests between (minimum: the far end of the content).
    [[nodiscard]] Vec2 minContainerOffset() const;
    [[nodiscard]] Vec2 maxContainerOffset() const;

    // A finger is dragging the content now.
    [[nodiscard]] bool isDragging() const { return dragging_; }
    // The current (or last) touch moved beyond the tap slop.
    [[nodiscard]] bool isTouchMoved() const { return touchMoved_; }
    // Coasting, springing back or sliding to an animated offset.
    [[nodiscard]] bool isMoving() const { return coasting_ || animating_; }

    [[nodiscard]] bool wasTouchDragged() const override { return touchMoved_; }
    [[nodiscard]] bool showsWorldPoint(Vec2 worldPoint) const override;

    void update(float dt) override;
    void visit(RenderContext& context, const AffineTransform& parentToWorld) override;

protected:
    // After each offset change, before the delegate hears of it.
    virtual void onScrolled() {}
    // Touches that did not become a drag: where they began and ended, in the
    // container's space.
    virtual void onTouchBeganInContainer(Vec2 point) { (void)point; }
    virtual void onTouchTapped(Vec2 point) { (void)point; }
    virtual void onTouchBecameDrag() {}

private:
    bool touchBegan(Touch* touch);
    void touchMoved(Touch* touch);
    void touchEnded(Touch* touch);
    void touchCancelled(Touch* touch);
    void applyOffset(Vec2 offset);
    Vec2 limitDragStep(Vec2 current, Vec2 step) const;
    Vec2 clampToLimits(Vec2 offset) const;
    [[nodiscard]] bool isOutOfLimits(Vec2 offset) const;
    void startBounceBack();
    void startAnimation(Vec2 target, float seconds);
    void stepCoast(float dt);
    void stepAnimation(float dt);
    [[nodiscard]] Vec2 onAxes(Vec2 value) const;
    void recordSample();
    [[nodiscard]] Vec2 releaseVelocity() const;

    Node* container_ = nullptr;
    Direction direction_ = Direction::VERTICAL;
    bool bounceable_ = true;
    bool touchEnabled_ = true;
    bool clipping_ = true;
    ScrollViewDelegate* delegate_ = nullptr;

    int trackedTouch_ = -1;
    bool dragging_ = false;
    bool touchMoved_ = false;
    Vec2 touchStartInView_;

    bool coasting_ = false;
    Vec2 velocity_;
    bool animating_ = false;
    Vec2 animationFrom_;
    Vec2 animationTo_;
    float animationElapsed_ = 0.f;
    float animationSeconds_ = 0.f;

    // Recent (time, offset) pairs while dragging, for the release speed.
    struct Sample {
        float time;
        Vec2 offset;
    };
    static constexpr int SAMPLE_COUNT = 6;
    Sample samples_[SAMPLE_COUNT] = {};
    int sampleCount_ = 0;
    int nextSample_ = 0;
    float time_ = 0.f;
};

} // namespace eng::ui
