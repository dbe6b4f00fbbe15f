#pragma once
// What the event dispatcher asks the scene about the nodes that listeners are bound
// to. The dispatcher keeps those listeners by node but knows nothing of the tree: the
// scene says which nodes run and in what order it draws them.

#include <vector>

namespace eng {

class Node;

class NodeOrder {
public:
    virtual ~NodeOrder() = default;
    [[nodiscard]] virtual bool isRunning(const Node* node) const = 0;
    // Those of `nodes` that are shown in `root` (in the running trees when null),
    // back-most first.
    [[nodiscard]] virtual std::vector<Node*> inDrawingOrder(const std::vector<Node*>& nodes,
                                                            const Node* root) const = 0;
};

} // namespace eng
