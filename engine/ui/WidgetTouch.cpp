/*
 * Shared touch and clipping helpers for widgets. Hit tests work in the node's own space, while the
 * drag, visibility and reachability checks climb the parent chain. Ancestors that scroll are
 * recognised by their `TouchDragState` interface.
 */
#include "engine/ui/WidgetTouch.h"

#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListener.h"
#include "engine/render/RenderContext.h"
#include "engine/scene/Node.h"
#include "engine/ui/WidgetMetrics.h"

namespace eng::ui {

EventListener* attachTouchListener(Node* owner, TouchHandlers handlers, bool swallow)
{
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(swallow);
    auto began = std::move(handlers.began);
    // Without a `began` handler the listener claims no touch.
    listener->onTouchBegan = [began](Touch* touch, Event*) { return began && began(touch); };
    if (handlers.moved) listener->onTouchMoved = [moved = std::move(handlers.moved)](Touch* t, Event*) { moved(t); };
    if (handlers.ended) listener->onTouchEnded = [ended = std::move(handlers.ended)](Touch* t, Event*) { ended(t); };
    if (handlers.cancelled) {
        listener->onTouchCancelled = [cancelled = std::move(handlers.cancelled)](Touch* t, Event*) { cancelled(t); };
    }
    owner->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, owner);
    return listener;
}

void setListenerSwallows(EventListener* listener, bool swallow)
{
    // The cast turns null or another kind of listener into a no-op.
    if (auto* touch = dynamic_cast<EventListenerTouchOneByOne*>(listener)) touch->setSwallowTouches(swallow);
}

bool isCoveredAt(const Node* node, Vec2 worldPoint)
{
    // A swallowing node in front counts as a cover only if it is not `node` or its descendant and
    // its content rectangle contains the point.
    for (const Node* front : node->getEventDispatcher()->swallowingNodesInFrontOf(node)) {
        bool ownPart = false; // a button's title is the button
        for (const Node* step = front; step && !ownPart; step = step->getParent())
            ownPart = step == node;
        if (!ownPart && hitsContent(front, worldPoint)) return true;
    }
    return false;
}

bool isShownOnScreen(const Node* node)
{
    for (; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

bool isInsideDraggedWidget(const Node* node, const Touch& touch)
{
    // Measured in a straight line from the start: a move of (9, 12) is 15 points and exceeds the
    // slop of 12, while exactly 12 does not.
    const bool movedFar = (touch.getLocation() - touch.getStartLocation()).length() > metrics::TAP_SLOP;
    // The search starts at the parent, so a node's own drag state does not count.
    for (const Node* above = node ? node->getParent() : nullptr; above; above = above->getParent()) {
        const auto* dragState = dynamic_cast<const TouchDragState*>(above);
        if (dragState && (movedFar || dragState->wasTouchDragged())) return true;
    }
    return false;
}

bool isWorldPointReachable(const Node* node, Vec2 worldPoint)
{
    for (const Node* above = node ? node->getParent() : nullptr; above; above = above->getParent()) {
        const auto* dragState = dynamic_cast<const TouchDragState*>(above);
        // One ancestor that hides the point is enough; nested scrolling widgets must each show it.
        if (dragState && !dragState->showsWorldPoint(worldPoint)) return false;
    }
    return true;
}

bool hitsContent(const Node* node, Vec2 worldPoint)
{
    const Size size = node->getContentSize();
    // The point is brought into node space, so the rectangle can stay at the origin with the plain
    // content size.
    return Rect(0.f, 0.f, size.width, size.height).containsPoint(node->convertToNodeSpace(worldPoint));
}

void visitClippedToContent(Node& node, RenderContext& context, const AffineTransform& parentToWorld, bool clip)
{
    if (!node.isVisible()) return;
    if (!clip) {
        // The qualified call bypasses virtual dispatch; a widget whose `visit` override calls this
        // helper would otherwise recurse without end.
        node.Node::visit(context, parentToWorld);
        return;
    }
    const Size size = node.getContentSize();
    const AffineTransform world = node.getNodeToParentTransform().then(parentToWorld);
    // The clip is in world space and must be popped after the visit, or it would also cut what is
    // drawn next.
    context.pushClip(world.applyToRect(Rect(0.f, 0.f, size.width, size.height)));
    node.Node::visit(context, parentToWorld);
    context.popClip();
}

} // namespace eng::ui
