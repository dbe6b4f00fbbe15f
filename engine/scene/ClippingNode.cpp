/*
 * Draws a subtree through a stencil node: visit records the stencil as the mask and then the
 * ordinary node drawing as the content. The stencil is not in the child list, so lifecycle calls
 * are passed on by hand, after the base class when entering and before it when leaving.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/base/CreateFunc.h"
#include "engine/render/RenderContext.h"

namespace eng {

ClippingNode* ClippingNode::create() { return create_func<ClippingNode>::create(); }
ClippingNode* ClippingNode::create(Node* stencil) { return create_func<ClippingNode>::create(stencil); }

ClippingNode::~ClippingNode()
{
    if (stencil_) {
        if (stencil_->isRunning()) stencil_->onExit();
        stencil_->release();
    }
}

bool ClippingNode::init(Node* stencil)
{
    setStencil(stencil);
    return true;
}

void ClippingNode::setStencil(Node* stencil)
{
    if (stencil == stencil_) return;
    // The old stencil exits before its reference is given up. The new one enters at once only if
    // this node is running; otherwise onEnter does it later.
    if (stencil_ && stencil_->isRunning()) stencil_->onExit();
    assignRetained(stencil_, stencil);
    if (stencil_ && isRunning()) stencil_->onEnter();
}

void ClippingNode::onEnter()
{
    Node::onEnter();
    if (stencil_) stencil_->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish()
{
    Node::onEnterTransitionDidFinish();
    if (stencil_) stencil_->onEnterTransitionDidFinish();
}

void ClippingNode::onExitTransitionDidStart()
{
    if (stencil_) stencil_->onExitTransitionDidStart();
    Node::onExitTransitionDidStart();
}

void ClippingNode::onExit()
{
    if (stencil_ && stencil_->isRunning()) stencil_->onExit();
    Node::onExit();
}

void ClippingNode::cleanup()
{
    if (stencil_) stencil_->cleanup();
    Node::cleanup();
}

void ClippingNode::visit(RenderContext& context, const AffineTransform& parentToWorld)
{
    if (!isVisible()) return;
    if (!stencil_) {
        // Nothing to cut with: an inverted clip shows everything, a plain one nothing.
        if (inverted_) Node::visit(context, parentToWorld);
        return;
    }
    // The stencil is placed like a child, under this node's own transform. Node::visit takes the
    // parent's, as it adds this node's itself.
    const AffineTransform world = getNodeToParentTransform().then(parentToWorld);
    context.beginStencil(alphaThreshold_, inverted_);
    stencil_->visit(context, world);
    context.beginStencilContent();
    Node::visit(context, parentToWorld);
    context.endStencil();
}

} // namespace eng
