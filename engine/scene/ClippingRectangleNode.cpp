/*
 * Clips a subtree by pushing its rectangle, in world space, around the ordinary node drawing; with
 * clipping off it draws like a plain node.
 */
#include "engine/scene/ClippingRectangleNode.h"

#include "engine/base/CreateFunc.h"
#include "engine/render/RenderContext.h"

namespace eng {

ClippingRectangleNode* ClippingRectangleNode::create() { return create_func<ClippingRectangleNode>::create(); }
ClippingRectangleNode* ClippingRectangleNode::create(const Rect& clippingRegion)
{
    return create_func<ClippingRectangleNode>::create(clippingRegion);
}

bool ClippingRectangleNode::init(const Rect& clippingRegion)
{
    region_ = clippingRegion;
    return true;
}

void ClippingRectangleNode::visit(RenderContext& context, const AffineTransform& parentToWorld)
{
    if (!isVisible()) return;
    if (!enabled_) {
        Node::visit(context, parentToWorld);
        return;
    }
    // The region is in this node's own space, so the node's transform comes before the parent's.
    // Node::visit still gets the parent's alone.
    const AffineTransform world = getNodeToParentTransform().then(parentToWorld);
    const Rect worldRegion = world.applyToRect(region_);
    if (!context.isVisible(worldRegion)) return; // nothing of the subtree can show
    context.pushClip(worldRegion);
    Node::visit(context, parentToWorld);
    context.popClip();
}

} // namespace eng
