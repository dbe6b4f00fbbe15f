/*
 * Checks the rules of the scene tree on small trees: drawing order, placement, cascading opacity
 * and colour, entering and leaving, and ownership. NamedNode makes the order of calls visible by
 * appending to a log that belongs to the test body, and Recorder stands in for a renderer so that
 * visit() can run without a window. Nodes keep only a pointer to that log, so it must outlive
 * every call that writes to it. The fixture drains the autorelease pool after each test, which is
 * why most nodes are never released by hand.
 */
#include "engine/scene/Node.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/render/RenderContext.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace eng;

namespace {

// A draw target that takes nothing; the nodes below log their own drawing.
struct Recorder : RenderContext {
    void beginFrame() override {}
    void endFrame() override {}
    void drawQuad(const Texture*, const QuadCorners&, Color4B) override {}
    void pushClip(const Rect&) override {}
    void popClip() override {}
    void beginStencil(float, bool) override {}
    void beginStencilContent() override {}
    void endStencil() override {}
    // Reporting every rectangle as visible means no node can be left out of the log for lying off
    // screen.
    [[nodiscard]] bool isVisible(const Rect&) const override { return true; }
};

// Writes its name to the shared log when it draws, enters or exits. The log pointer is null until
// make() sets it, so instances have to come from there.
class NamedNode : public Node {
public:
    static NamedNode* make(const std::string& name, std::vector<std::string>* log)
    {
        auto* node = new NamedNode();
        node->setName(name);
        node->log_ = log;
        // Hands the reference from new to the pool: the node lives until the drain, or longer if a
        // parent or the test retains it.
        node->autorelease();
        return node;
    }
    void draw(RenderContext&, const AffineTransform&) override { log_->push_back(getName()); }
    void onEnter() override
    {
        // Logged before the base call, which passes the event on to the children, so a parent's
        // name stands ahead of theirs. onExit keeps the same order.
        log_->push_back("enter " + getName());
        Node::onEnter();
    }
    void onExit() override
    {
        log_->push_back("exit " + getName());
        Node::onExit();
    }

private:
    std::vector<std::string>* log_ = nullptr;
};

class NodeTest : public ::testing::Test {
protected:
    void TearDown() override { AutoreleasePool::current().drain(); }
};

} // namespace

TEST_F(NodeTest, DrawsChildrenByZWithTiesInOrderOfArrival)
{
    std::vector<std::string> log;
    auto* root = NamedNode::make("root", &log);
    root->addChild(NamedNode::make("a", &log), 1);
    root->addChild(NamedNode::make("back", &log), -1);
    root->addChild(NamedNode::make("b", &log), 1);
    root->addChild(NamedNode::make("c", &log), 0);
    auto* hidden = NamedNode::make("hidden", &log);
    hidden->setVisible(false);
    hidden->addChild(NamedNode::make("under-hidden", &log));
    root->addChild(hidden, 5);
    Recorder context;
    root->visit(context, AffineTransform::IDENTITY);
    // Children with a negative z draw before the parent itself, the others after it: back (-1),
    // root, c (0), then a and b (both 1) as they were added. The hidden node takes its child out
    // with it, whatever their z.
    EXPECT_EQ(log, (std::vector<std::string>{"back", "root", "c", "a", "b"}));

    // Re-ordering to an existing z puts the node in front of those already there.
    log.clear();
    root->getChildByName("a")->setLocalZOrder(1);
    root->visit(context, AffineTransform::IDENTITY);
    EXPECT_EQ(log, (std::vector<std::string>{"back", "root", "c", "b", "a"}));
}

TEST_F(NodeTest, ReorderingSeveralChildrenAtOnceMatchesReorderingThemInTurn)
{
    // Two equal trees: one reordered child by child, the other in one call.
    const std::vector<std::pair<std::string, int>> start = {{"a", 3}, {"b", 1}, {"c", 3}, {"d", 0}, {"e", 1}};
    // The start order is d, b, e, a, c. Each move puts its node behind all others of the same z: c
    // to 1 gives d b e c a, a to 0 gives d a b e c, e to 3 gives d a b c e, d to 1 gives a b c d
    // e, and b to 1, its old value, still gives a c d b e.
    const std::vector<std::pair<std::string, int>> moves = {{"c", 1}, {"a", 0}, {"e", 3}, {"d", 1}, {"b", 1}};
    auto* inTurn = Node::create();
    auto* atOnce = Node::create();
    for (auto* root : {inTurn, atOnce})
        for (const auto& [name, z] : start)
            root->addChild(Node::create(), z, name);
    std::vector<std::pair<Node*, int>> batch;
    // The batch keeps the order of the moves, since that order settles ties between nodes that end
    // up with the same z.
    for (const auto& [name, z] : moves) {
        inTurn->getChildByName(name)->setLocalZOrder(z);
        batch.emplace_back(atOnce->getChildByName(name), z);
    }
    atOnce->reorderChildren(batch);
    const auto order = [](const Node* root) {
        std::vector<std::pair<std::string, int>> names;
        for (const Node* child : root->getChildren())
            names.emplace_back(child->getName(), child->getLocalZOrder());
        return names;
    };
    EXPECT_EQ(order(atOnce), order(inTurn));
    // Spelled out as well, so that both trees being wrong in the same way would still fail.
    EXPECT_EQ(order(atOnce),
              (std::vector<std::pair<std::string, int>>{{"a", 0}, {"c", 1}, {"d", 1}, {"b", 1}, {"e", 3}}));
}

TEST_F(NodeTest, TransformsPlaceAnchorScaleRotationAndMirror)
{
    auto* parent = Node::create();
    parent->setPosition(100, 200);
    parent->setScale(2.f);
    auto* child = Node::create();
    child->setContentSize(Size(40, 20));
    child->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    child->setPosition(10, 10);
    parent->addChild(child);

    // The anchor sits on the position; node space starts at the bottom-left corner.
    EXPECT_TRUE(child->convertToWorldSpace(Vec2(20, 10)).equals(Vec2(120, 220)));
    // The corner lies 20 left of and 10 below the anchor, at (-10, 0) in the parent; doubled and
    // moved by (100, 200) that is (80, 200).
    EXPECT_TRUE(child->convertToWorldSpace(Vec2(0, 0)).equals(Vec2(80, 200)));
    EXPECT_TRUE(child->convertToNodeSpace(Vec2(120, 220)).equals(Vec2(20, 10)));
    EXPECT_TRUE(child->convertToNodeSpaceAR(Vec2(120, 220)).equals(Vec2(0, 0)));
    // The box is in the parent's space, so the parent's scale of 2 does not show in it.
    EXPECT_EQ(child->getBoundingBox(), Rect(-10, 0, 40, 20));

    // 90 degrees clockwise turns the node's +x into the parent's -y.
    child->setRotation(90.f);
    // The point 10 to the right of the anchor turns to 10 below it, which the parent's scale makes
    // 20: from (120, 220) down to (120, 200).
    EXPECT_TRUE(child->convertToWorldSpaceAR(Vec2(10, 0)).equals(Vec2(120, 200), 1e-3f));
    const Rect turned = child->getBoundingBox();
    EXPECT_NEAR(turned.size.width, 20.f, 1e-3f);
    EXPECT_NEAR(turned.size.height, 40.f, 1e-3f);

    // A negative x scale mirrors around the anchor.
    child->setRotation(0.f);
    child->setScaleX(-1.f);
    // Mirrored, 10 to the right becomes 10 to the left, or 20 in the world: x goes from 120 to
    // 100.
    EXPECT_TRUE(child->convertToWorldSpaceAR(Vec2(10, 0)).equals(Vec2(100, 220)));
    // A there-and-back trip shows that the inverse holds for a mirrored transform too.
    EXPECT_TRUE(child->convertToNodeSpaceAR(child->convertToWorldSpaceAR(Vec2(3, 4))).equals(Vec2(3, 4)));
}

TEST_F(NodeTest, LayersAndScenesArePlacedByTheirCorner)
{
    auto* layer = Layer::create();
    layer->setPosition(0, 100);
    EXPECT_EQ(layer->getContentSize(), Size(640, 1136));
    // Unlike a plain node, a layer puts its bottom-left corner on its position, whatever its
    // anchor.
    EXPECT_TRUE(layer->convertToWorldSpace(Vec2(0, 0)).equals(Vec2(0, 100)));
    layer->setScale(0.5f); // still scales around its middle
    // The middle is the fixed point of the scaling: it stays at (320, 568 + 100) at any scale,
    // while the corners move towards it.
    EXPECT_TRUE(layer->convertToWorldSpace(Vec2(320, 568)).equals(Vec2(320, 668)));
}

TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhenEnabled)
{
    auto* parent = Node::create();
    auto* child = Node::create();
    auto* grandchild = Node::create();
    parent->addChild(child);
    child->addChild(grandchild);
    child->setOpacity(128);
    child->setCascadeOpacityEnabled(true);

    parent->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 128); // parent does not cascade
    parent->setCascadeOpacityEnabled(true);
    // Displayed opacity is the node's own times what the parent passes down: 128 * 128 / 255 gives
    // 64. The grandchild, at 255 itself, shows the same 64 because the child cascades too, while
    // its own value stays untouched.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 64);
    EXPECT_EQ(grandchild->getOpacity(), 255);

    child->removeFromParent();
    // Leaving the parent takes its share away at once, for the whole subtree. The pool still holds
    // the removed child, so reading it here is fine.
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 128);

    parent->setCascadeColorEnabled(true);
    parent->setColor(Color3B{255, 0, 128});
    // The colour was set before the grandchild joins, so it must be picked up on addChild and not
    // only when the parent's colour changes.
    grandchild->removeFromParent();
    parent->addChild(grandchild);
    EXPECT_EQ(grandchild->getDisplayedColor(), (Color3B{255, 0, 128}));
}

TEST_F(NodeTest, EnterAndExitReachTheWholeSubtree)
{
    std::vector<std::string> log;
    auto* scene = Scene::create();
    scene->retain();
    // Called by hand, since no director runs the scene here. Children are entered only under a
    // running parent.
    scene->onEnter();
    auto* popup = NamedNode::make("popup", &log);
    // The popup is not running yet, so adding the button logs nothing; both enter together when
    // the popup joins the scene.
    popup->addChild(NamedNode::make("button", &log));
    scene->addChild(popup);
    EXPECT_TRUE(popup->getChildByName("button")->isRunning());
    EXPECT_EQ(log, (std::vector<std::string>{"enter popup", "enter button"}));

    log.clear();
    // The test's own reference keeps the popup valid for the checks that follow its removal, and
    // is given back below.
    popup->retain();
    popup->removeFromParent();
    EXPECT_FALSE(popup->isRunning());
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"exit popup", "exit button"}));
    popup->release();
    // Leaves before the last release, to pair with the onEnter() above.
    scene->onExit();
    scene->release();
}

TEST_F(NodeTest, ChildrenAreRetainedAndFoundByTagAndName)
{
    auto* parent = Node::create();
    auto* child = Node::create();
    // Read first because the count already includes the pool's reference; only the difference of
    // one, taken on adding and given back on removal, is checked.
    const auto references = child->getReferenceCount();
    parent->addChild(child, 3, 2001);
    EXPECT_EQ(child->getReferenceCount(), references + 1);
    EXPECT_EQ(parent->getChildByTag(2001), child);
    EXPECT_EQ(child->getLocalZOrder(), 3);
    auto* named = Node::create();
    parent->addChild(named, 0, std::string("SMOKE"));
    EXPECT_EQ(parent->getChildByName("SMOKE"), named);
    parent->removeChildByTag(2001);
    EXPECT_EQ(parent->getChildByTag(2001), nullptr);
    EXPECT_EQ(child->getReferenceCount(), references);
    parent->removeAllChildren();
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}
