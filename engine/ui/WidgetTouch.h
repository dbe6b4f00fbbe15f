#pragma once
// How widgets listen to fingers: one one-by-one touch listener bound to the widget
// (asked front-most first), and the answer to "was this touch a drag?" that a
// button inside a scrolling widget needs before it acts.

#include "engine/base/Geometry.h"

#include <functional>

namespace eng {
class RenderContext;
struct AffineTransform;
class EventListener;
class Node;
class Touch;
} // namespace eng

namespace eng::ui {

struct TouchHandlers {
    // Claims the touch by answering true; only a claimed touch moves and ends here.
    std::function<bool(Touch*)> began;
    std::function<void(Touch*)> moved;
    std::function<void(Touch*)> ended;
    std::function<void(Touch*)> cancelled;
};

// Registers `handlers` with the scene-graph priority of `owner`. The listener
// lives as long as the owner (the dispatcher drops node-bound listeners with it).
EventListener* attachTouchListener(Node* owner, TouchHandlers handlers, bool swallow);
void setListenerSwallows(EventListener* listener, bool swallow);

// Widgets that scroll or page tell the widgets inside them whether the touch
// they are handling has turned into a drag.
class TouchDragState {
public:
    virtual ~TouchDragState() = default;
    // True from the moment the current (or last) touch moved beyond the tap slop
    // until the next touch begins.
    [[nodiscard]] virtual bool wasTouchDragged() const = 0;
    // Whether `worldPoint` lies where this widget shows its content; a touch
    // outside it must not reach what is scrolled out of view.
    [[nodiscard]] virtual bool showsWorldPoint(Vec2 worldPoint) const = 0;
};

// True when `node` and all its ancestors are visible.
bool isShownOnScreen(const Node* node);
// True when `node` lies inside a scrolling widget and `touch` became a drag: the
// widget saw it move beyond the tap slop, or it ends that far from where it began.
bool isInsideDraggedWidget(const Node* node, const Touch& touch);
// False when a scrolling ancestor of `node` hides `worldPoint` (it is clipped away).
bool isWorldPointReachable(const Node* node, Vec2 worldPoint);
// Visits `node` the plain way, cut to its own content rectangle when `clip` is set
// (scroll and page views, which show only what lies in their window).
void visitClippedToContent(Node& node, RenderContext& context, const AffineTransform& parentToWorld, bool clip);
// Whether something that takes touches is drawn over `worldPoint` in front of
// `node` (a popup's cover, a talk window): a finger put down there would not reach it.
bool isCoveredAt(const Node* node, Vec2 worldPoint);
// Whether `worldPoint` falls on the node's content rectangle (rotation, scale and
// mirroring included).
bool hitsContent(const Node* node, Vec2 worldPoint);

} // namespace eng::ui
