#include "engine/scene/DrawingOrder.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <utility>

namespace eng {

namespace {

// Where a node is drawn, as a key that sorts in drawing order: the tree it is in (by
// its place in `trees`, drawn in that order), then for each step down from that tree's root the
// child's place among the parent's drawing (children with a negative z-order come
// before the parent itself), and last the node's own place among its children. Empty
// when the node is hidden, or is in neither tree.
std::vector<std::size_t> drawingKey(const Node* node, const std::vector<const Node*>& trees)
{
    std::vector<std::size_t> key;
    const auto placeOfSelf = [](const Node* parent) {
        const auto& children = parent->getChildren();
        std::size_t behind = 0;
        while (behind < children.size() && children[behind]->getLocalZOrder() < 0)
            ++behind;
        return behind;
    };
    key.push_back(placeOfSelf(node));
    const Node* child = node;
    for (const Node* parent = node->getParent(); parent; child = parent, parent = parent->getParent()) {
        if (!child->isVisible()) return {};
        const auto& siblings = parent->getChildren();
        const auto index =
            static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), child) - siblings.begin());
        key.push_back(child->getLocalZOrder() < 0 ? index : index + 1);
    }
    if (!child->isVisible()) return {};
    const auto tree = std::find(trees.begin(), trees.end(), child);
    if (tree == trees.end()) return {};
    key.push_back(static_cast<std::size_t>(tree - trees.begin()));
    std::reverse(key.begin(), key.end());
    return key;
}

} // namespace

bool DrawingOrder::isRunning(const Node* node) const { return node->isRunning(); }

std::vector<Node*> DrawingOrder::inDrawingOrder(const std::vector<Node*>& nodes, const Node* root) const
{
    std::vector<const Node*> trees;
    for (const Node* tree :
         {root ? root : static_cast<const Node*>(director_.getRunningScene()),
          static_cast<const Node*>(director_.getOverlay()), static_cast<const Node*>(director_.getNotificationNode())})
        if (tree) trees.push_back(tree);
    std::vector<std::pair<std::vector<std::size_t>, Node*>> placed;
    placed.reserve(nodes.size());
    for (Node* node : nodes) {
        std::vector<std::size_t> key = drawingKey(node, trees);
        if (!key.empty()) placed.emplace_back(std::move(key), node);
    }
    std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Node*> ordered;
    ordered.reserve(placed.size());
    for (auto& entry : placed)
        ordered.push_back(entry.second);
    return ordered;
}

} // namespace eng
