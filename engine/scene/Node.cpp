/*
 * Keeps a tree of nodes in which transform, opacity, colour and running state pass from parent to
 * child. Children are held sorted by z and then by arrival stamp, so drawing is a single walk
 * through the list with the node itself between the negative and the other depths. Transform
 * setters only mark the matrix dirty and it is rebuilt when next read, whereas opacity and colour
 * are pushed down the tree at once. Enter, exit and cleanup calls go over a retained copy of the
 * child list, because such callbacks may change the tree.
 */
#include "engine/scene/Node.h"

#include "engine/base/CreateFunc.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

namespace eng {

namespace {

// Arrival stamps order siblings of equal z; shared by all nodes so that a re-ordered
// child lands in front of those already at its new z.
uint64_t nextOrderOfArrival()
{
    static uint64_t counter = 0;
    return ++counter;
}

// Integer product, rounded down: 200 under 128 gives 25600 / 255 = 100. A parent value of 255
// leaves the node's own unchanged, which is why 255 stands for "no parent influence" below.
uint8_t multiplyOpacity(uint8_t own, uint8_t parent) { return static_cast<uint8_t>(own * parent / 255); }

Color3B multiplyColor(const Color3B& own, const Color3B& parent)
{
    return {static_cast<unsigned char>(own.r * parent.r / 255), static_cast<unsigned char>(own.g * parent.g / 255),
            static_cast<unsigned char>(own.b * parent.b / 255)};
}

} // namespace

Node* Node::create() { return create_func<Node>::create(); }

Node::~Node()
{
    // First, so that nothing the children do as they go reaches this node's
    // listeners or timers.
    releaseFromFrameLoop();
    for (Node* child : children_) {
        // A child retained elsewhere outlives this node, so its parent pointer is cleared before
        // the release.
        child->parent_ = nullptr;
        child->release();
    }
    children_.clear();
}

// --- Transform ---------------------------------------------------------------

void Node::setPosition(const Vec2& position)
{
    position_ = position;
    markTransformDirty();
}

void Node::setAnchorPoint(const Vec2& anchor)
{
    anchorPoint_ = anchor;
    markTransformDirty();
}

Vec2 Node::getAnchorPointInPoints() const
{
    return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
}

void Node::setIgnoreAnchorPointForPosition(bool ignore)
{
    ignoreAnchorForPosition_ = ignore;
    markTransformDirty();
}

void Node::setContentSize(const Size& size)
{
    contentSize_ = size;
    markTransformDirty();
}

void Node::setScale(float scale) { setScale(scale, scale); }

void Node::setScale(float scaleX, float scaleY)
{
    scaleX_ = scaleX;
    scaleY_ = scaleY;
    markTransformDirty();
}

void Node::setScaleX(float scaleX) { setScale(scaleX, scaleY_); }

void Node::setScaleY(float scaleY) { setScale(scaleX_, scaleY); }

void Node::setRotation(float degrees)
{
    rotation_ = degrees;
    markTransformDirty();
}

const AffineTransform& Node::getNodeToParentTransform() const
{
    // The cached matrix is mutable so that const readers can rebuild it; any setter that feeds the
    // matrix has to mark it dirty.
    if (!transformDirty_) return localTransform_;
    // Clockwise degrees become a counter-clockwise angle in y-up space.
    const double radians = -static_cast<double>(rotation_) * std::numbers::pi / 180.0;
    // An unrotated node skips the trigonometry and gets exact values.
    const float cosine = rotation_ == 0.f ? 1.f : static_cast<float>(std::cos(radians));
    const float sine = rotation_ == 0.f ? 0.f : static_cast<float>(std::sin(radians));
    const Vec2 anchor = getAnchorPointInPoints();
    AffineTransform t;
    // (a, b) is where the node's x axis points and (c, d) its y axis. At 90 degrees and scale 1
    // the cosine is about 0 and the sine -1, so x points to (0, -1): right turns to down, which is
    // clockwise.
    t.a = cosine * scaleX_;
    t.b = sine * scaleX_;
    t.c = -sine * scaleY_;
    t.d = cosine * scaleY_;
    // The anchor lands on the position (or on position + anchor when the anchor is ignored).
    const Vec2 pivot = ignoreAnchorForPosition_ ? position_ + anchor : position_;
    // The translation is whatever still carries the anchor onto the pivot after scaling and
    // rotating. Size 100 x 50, middle anchor, position (200, 100), scale 2: the anchor is (50,
    // 25), so tx = 200 - 100 = 100 and ty = 100 - 50 = 50. With the anchor ignored the pivot is
    // (250, 125), and at scale 1 the corner lands on the position itself.
    t.tx = pivot.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = pivot.y - (t.b * anchor.x + t.d * anchor.y);
    localTransform_ = t;
    transformDirty_ = false;
    return localTransform_;
}

AffineTransform Node::getParentToNodeTransform() const { return getNodeToParentTransform().inverse(); }

AffineTransform Node::getNodeToWorldTransform() const
{
    // Goes from the inside out, own transform first and the root's last. It is computed afresh on
    // each call, so it is right even before the first visit, at a cost that grows with depth.
    AffineTransform t = getNodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_)
        t = t.then(p->getNodeToParentTransform());
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const
{
    // The anchor is subtracted after the conversion because it is measured in the node's own
    // unscaled units.
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const
{
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

// Only the content size counts; children reaching outside it do not enlarge the box.
Rect Node::getBoundingBox() const { return getNodeToParentTransform().applyToRect(Rect(Vec2::ZERO, contentSize_)); }

// --- Order -------------------------------------------------------------------

void Node::setLocalZOrder(int z)
{
    if (parent_) {
        // The parent must do it, since writing the field alone would leave its list unsorted.
        // Setting the z a node already has still moves it in front of its equals.
        parent_->reorderChild(this, z);
    } else {
        localZOrder_ = z;
    }
}

void Node::reorderChild(Node* child, int localZOrder)
{
    assert(child && child->parent_ == this && "reorderChild of a node that is not a child");
    const auto it = std::find(children_.begin(), children_.end(), child);
    // Only the slot, z and stamp change: the child keeps its parent, its reference and its running
    // state, and no enter or exit callback runs.
    children_.erase(it);
    insertChild(child, localZOrder);
}

void Node::reorderChildren(const std::vector<std::pair<Node*, int>>& newOrders)
{
    // Past this point there is at least one child, which begin() + 1 below relies on.
    if (newOrders.empty()) return;
    for (const auto& [child, z] : newOrders) {
        assert(child && child->parent_ == this && "reorderChildren of a node that is not a child");
        child->localZOrder_ = z;
        // Stamps are given in list order, so of two children given the same z the later one ends
        // up in front. A child listed twice keeps its last z and stamp.
        child->orderOfArrival_ = nextOrderOfArrival();
    }
    // Children are always sorted by z, then by arrival (see insertChild). Depths
    // change a little from frame to frame, so the order is nearly right already:
    // an insertion sort moves only what is out of place.
    const auto before = [](const Node* a, const Node* b) {
        // Stamps are unique, so two different children never compare equal and the result is fully
        // determined.
        return a->localZOrder_ != b->localZOrder_ ? a->localZOrder_ < b->localZOrder_
                                                  : a->orderOfArrival_ < b->orderOfArrival_;
    };
    for (auto it = children_.begin() + 1; it < children_.end(); ++it) {
        // Lifts one child out and shifts larger ones right until its place is free: with depths 1,
        // 5, 3 the 5 moves one slot and 3 takes its place. A child already in order costs one
        // comparison.
        Node* moving = *it;
        auto hole = it;
        for (; hole != children_.begin() && before(moving, *(hole - 1)); --hole)
            *hole = *(hole - 1);
        *hole = moving;
    }
}

void Node::insertChild(Node* child, int localZOrder)
{
    child->localZOrder_ = localZOrder;
    // The position alone would do for now, but reorderChildren sorts by stamp later and must find
    // the same order.
    child->orderOfArrival_ = nextOrderOfArrival();
    // Children stay sorted by z; a newcomer goes after every sibling of its z.
    const auto at = std::upper_bound(children_.begin(), children_.end(), localZOrder,
                                     [](int z, const Node* other) { return z < other->localZOrder_; });
    // Inserting z 0 among -1, 0, 0, 2 lands at index 3, just before the 2.
    children_.insert(at, child);
}

// --- Appearance --------------------------------------------------------------

void Node::setOpacity(uint8_t opacity)
{
    realOpacity_ = opacity;
    updateDisplayedOpacity(parent_ ? parent_->opacityForChildren() : 255);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity)
{
    displayedOpacity_ = multiplyOpacity(realOpacity_, parentOpacity);
    // Without cascading the children's values do not depend on this node's, so the walk can stop
    // here.
    if (!cascadeOpacity_) return;
    for (Node* child : children_)
        child->updateDisplayedOpacity(displayedOpacity_);
}

void Node::setCascadeOpacityEnabled(bool enabled)
{
    if (cascadeOpacity_ == enabled) return;
    cascadeOpacity_ = enabled;
    // Serves both directions: switched on, the children are multiplied by this node's displayed
    // opacity; switched off, they are handed 255 and return to their own.
    for (Node* child : children_)
        child->updateDisplayedOpacity(opacityForChildren());
}

void Node::setColor(const Color3B& color)
{
    realColor_ = color;
    // White is the neutral colour, so a node without a parent shows its own.
    updateDisplayedColor(parent_ ? parent_->colorForChildren() : Color3B::WHITE);
}

void Node::updateDisplayedColor(const Color3B& parentColor)
{
    displayedColor_ = multiplyColor(realColor_, parentColor);
    if (!cascadeColor_) return;
    for (Node* child : children_)
        child->updateDisplayedColor(displayedColor_);
}

void Node::setCascadeColorEnabled(bool enabled)
{
    if (cascadeColor_ == enabled) return;
    cascadeColor_ = enabled;
    for (Node* child : children_)
        child->updateDisplayedColor(colorForChildren());
}

// --- Children ----------------------------------------------------------------

void Node::addChild(Node* child) { addChild(child, child ? child->localZOrder_ : 0); }

void Node::addChild(Node* child, int localZOrder)
{
    assert(child && "addChild of a null node");
    assert(child != this && "a node cannot be its own child");
    assert(!child->parent_ && "addChild of a node that already has a parent");
    // The parent's reference, given back in removeChild or in the destructor.
    child->retain();
    child->parent_ = this;
    insertChild(child, localZOrder);
    // Displayed values are brought up to date before onEnter, so the callback sees the child as it
    // will be drawn.
    child->updateDisplayedOpacity(opacityForChildren());
    child->updateDisplayedColor(colorForChildren());
    // Under a parent that is not running nothing is called now; the parent's own onEnter will
    // enter the child later.
    if (running_) {
        child->onEnter();
        // A child added to a running tree has no transition to wait for.
        if (child->parent_ == this && running_) child->onEnterTransitionDidFinish();
    }
}

void Node::addChild(Node* child, int localZOrder, int tag)
{
    // Set before adding, so that onEnter can already read it. A null child is passed on to the
    // assert in addChild.
    if (child) child->tag_ = tag;
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name)
{
    if (child) child->name_ = name;
    addChild(child, localZOrder);
}

Node* Node::getChildByTag(int tag) const
{
    // Direct children only, not the whole subtree; with duplicates the one drawn first wins.
    for (Node* child : children_)
        if (child->tag_ == tag) return child;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const
{
    for (Node* child : children_)
        if (child->name_ == name) return child;
    return nullptr;
}

void Node::removeChild(Node* child, bool cleanup)
{
    // Null, or a node that belongs to another parent, is ignored.
    if (!child || child->parent_ != this) return;
    if (running_) {
        // The exit callbacks run while the child is still in the tree, so they can reach its
        // parent and siblings.
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // Without cleanup the timers and actions are only paused by onExit, and resume when the node
    // is added to a running parent again.
    if (cleanup) child->cleanup();
    // The callbacks above may already have taken the child out.
    const auto it = std::find(children_.begin(), children_.end(), child);
    // In that case the inner call has given back the parent's reference already, and a second
    // release would upset the count.
    if (it == children_.end()) return;
    children_.erase(it);
    child->parent_ = nullptr;
    // On its own again, the child drops the former parent's share of opacity and colour.
    child->updateDisplayedOpacity(255);
    child->updateDisplayedColor(Color3B::WHITE);
    // Last, because this may destroy the child.
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) { removeChild(getChildByTag(tag), cleanup); }

void Node::removeChildByName(const std::string& name, bool cleanup) { removeChild(getChildByName(name), cleanup); }

void Node::removeAllChildrenWithCleanup(bool cleanup)
{
    // The list is read anew on each pass, so children that callbacks add or remove are accounted
    // for. Taking the last one spares shifting the others.
    while (!children_.empty())
        removeChild(children_.back(), cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup)
{
    // This node may be destroyed when the call returns, if the parent held the last reference; its
    // members must not be used after that.
    if (parent_) parent_->removeChild(this, cleanup);
}

// --- Running state -----------------------------------------------------------

namespace {

// Calls `visitor` on each of `node`'s children as they are now, safe when a callback
// removes or adds siblings.
template <class F> void forEachChildSnapshot(const std::vector<Node*>& children, Node* parent, F visitor)
{
    // All are retained before the first callback, so a sibling removed by one stays valid for the
    // parent test, which then skips it. Children added meanwhile are not visited.
    std::vector<Node*> snapshot(children);
    for (Node* child : snapshot)
        child->retain();
    for (Node* child : snapshot)
        if (child->getParent() == parent) visitor(child);
    for (Node* child : snapshot)
        child->release();
}

} // namespace

void Node::onEnter()
{
    // Set before the children are entered, so that addChild enters a child added by one of their
    // callbacks, which the snapshot does not hold.
    running_ = true;
    resume();
    forEachChildSnapshot(children_, this, [](Node* child) {
        // A child can be running already when a sibling's callback has removed and added it again.
        if (!child->isRunning()) child->onEnter();
    });
}

void Node::onEnterTransitionDidFinish()
{
    forEachChildSnapshot(children_, this, [](Node* child) { child->onEnterTransitionDidFinish(); });
}

void Node::onExitTransitionDidStart()
{
    forEachChildSnapshot(children_, this, [](Node* child) { child->onExitTransitionDidStart(); });
}

void Node::onExit()
{
    // The reverse of onEnter: children leave first, while this node still counts as running, and
    // only then is it paused.
    forEachChildSnapshot(children_, this, [](Node* child) {
        if (child->isRunning()) child->onExit();
    });
    pause();
    running_ = false;
}

void Node::cleanup()
{
    // Listeners and the child list are left as they are; only actions and timers stop.
    stopAllActions();
    unscheduleAllCallbacks();
    forEachChildSnapshot(children_, this, [](Node* child) { child->cleanup(); });
}

// --- Drawing -----------------------------------------------------------------

void Node::visit(RenderContext& context, const AffineTransform& parentToWorld)
{
    // Skips the whole subtree, and visitedWorld_ keeps the value from the last time the node was
    // visible.
    if (!visible_) return;
    visitedWorld_ = getNodeToParentTransform().then(parentToWorld);
    // One index serves both loops, since the sorted list has a single split: with depths -2, -1,
    // 0, 3 two children come before draw and two after. Neither draw nor a child's visit may
    // change children_, as that would shift the places under the index.
    std::size_t i = 0;
    for (; i < children_.size() && children_[i]->localZOrder_ < 0; ++i)
        children_[i]->visit(context, visitedWorld_);
    draw(context, visitedWorld_);
    for (; i < children_.size(); ++i)
        children_[i]->visit(context, visitedWorld_);
}

void Node::draw(RenderContext&, const AffineTransform&) {}

void Node::fillDesignArea()
{
    // The position sets the corner, so a layer at (0, 0) covers the area, while the middle anchor
    // makes it scale and turn about its centre. The size is read once and does not follow later
    // changes.
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Director::getInstance()->getWinSize());
}

} // namespace eng
