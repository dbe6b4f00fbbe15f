#pragma once
// The scene's answer to the event dispatcher: which listener-holding nodes run and the
// order they are drawn in, across the director's trees (the running scene, the overlay
// over it, the notification node over both).

#include "engine/event/NodeOrder.h"

namespace eng {

class Director;

class DrawingOrder final : public NodeOrder {
public:
    // The director is borrowed and outlives this.
    explicit DrawingOrder(const Director& director) : director_(director) {}

    [[nodiscard]] bool isRunning(const Node* node) const override;
    [[nodiscard]] std::vector<Node*> inDrawingOrder(const std::vector<Node*>& nodes, const Node* root) const override;

private:
    const Director& director_;
};

} // namespace eng
