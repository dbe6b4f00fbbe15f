#pragma once
// Horizontal pages the finger drags sideways; on release the page turns or slides
// back. The release rule is `handleReleaseLogic`, which a subclass may replace (it
// gets the touch and the helpers below). The turning event fires when the view
// arrives at a page other than the one it last reported.
//
// Pages are children of the view, each as large as the view, side by side: page i
// sits at x = i * width + the scroll position, so the current page is at x = 0
// when it rests in place.

#include "engine/scene/Node.h"
#include "engine/ui/WidgetTouch.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace eng::ui {

class PageView : public Node, public TouchDragState {
public:
    enum class EventType { TURNING };
    using EventCallback = std::function<void(Ref* sender, EventType type)>;

    static PageView* create();
    bool init() override;

    // The view retains the page; layout pages get the view's size.
    void addPage(Node* page);
    void removeAllPages();
    [[nodiscard]] const std::vector<Node*>& getPages() const { return pages_; }
    [[nodiscard]] std::size_t getPageCount() const { return pages_.size(); }
    [[nodiscard]] Node* getPage(std::ptrdiff_t index) const;

    // The page shown, or the one the view is sliding to.
    [[nodiscard]] std::ptrdiff_t getCurrentPageIndex() const { return currentIndex_; }
    // Slides to `index`; an index outside the pages is ignored.
    void scrollToPage(std::ptrdiff_t index);
    // Jumps to `index` at once (no turning event); outside the pages it is ignored.
    void setCurrentPageIndex(std::ptrdiff_t index);

    void addEventListener(EventCallback callback) { callback_ = std::move(callback); }
    void setTouchEnabled(bool enabled);
    [[nodiscard]] bool isTouchEnabled() const { return touchEnabled_; }
    void setSwallowTouches(bool swallow);
    // Off by default: pages usually clip their own content.
    void setClippingEnabled(bool clipping) { clipping_ = clipping; }

    void setContentSize(const Size& size) override;

    [[nodiscard]] bool isDragging() const { return dragging_; }
    // Only the touch the view follows counts: a drag that has ended must not turn a
    // later tap on a page's button into a cancel.
    [[nodiscard]] bool wasTouchDragged() const override { return trackedTouch_ >= 0 && touchMoved_; }
    [[nodiscard]] bool showsWorldPoint(Vec2 worldPoint) const override;

    void update(float dt) override;
    void visit(RenderContext& context, const AffineTransform& parentToWorld) override;

protected:
    // Runs when a finger that dragged the pages lifts; the default turns the page
    // when it was dragged past half its width or flicked, else slides back.
    virtual void handleReleaseLogic(Touch* touch);

    // The x of the current page (0 when it rests in place).
    [[nodiscard]] float getCurrentPagePositionX() const;
    // Moves every page by `dx` at once.
    void movePagesBy(float dx);
    // Tells the listener about the current page now.
    void firePageTurning();

private:
    bool touchBegan(Touch* touch);
    void touchMoved(Touch* touch);
    void touchEnded(Touch* touch);
    void touchCancelled(Touch* touch);
    void placePages();
    [[nodiscard]] float restingScrollFor(std::ptrdiff_t index) const;
    void arrive();

    std::vector<Node*> pages_;
    std::ptrdiff_t currentIndex_ = 0;
    std::ptrdiff_t reportedIndex_ = 0;
    float scroll_ = 0.f;
    float scrollAtTouch_ = 0.f; // where the pages were when the finger went down
    EventCallback callback_;
    EventListener* listener_ = nullptr;
    bool touchEnabled_ = true;
    bool clipping_ = false;

    int trackedTouch_ = -1;
    Vec2 touchStartInView_;
    bool touchMoved_ = false;
    bool dragging_ = false;
    float lastMoveX_ = 0.f;
    float releaseSpeed_ = 0.f;

    bool sliding_ = false;
    float slideFrom_ = 0.f;
    float slideTo_ = 0.f;
    float slideElapsed_ = 0.f;
    float time_ = 0.f;
    float lastMoveTime_ = 0.f;
};

} // namespace eng::ui
