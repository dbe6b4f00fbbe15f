#pragma once
// The peace the player holds, as a line for a menu's header: a caption and the count,
// right-aligned at the node's position. It follows the stored count by itself, so a
// menu that spends peace shows what is left at once.

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "state/ModelSignal.h"

#include <string>

namespace eng {
class Label;
}

class HeldPeaceStrip : public eng::Node {
public:
    using eng::Node::init;
    // `caption` stands left of the count; both in `color`, the count at `size`.
    static HeldPeaceStrip* create(const std::string& caption, float size, const eng::Color3B& color);
    bool init(const std::string& caption, float size, const eng::Color3B& color);

    [[nodiscard]] eng::Label* getCountLabel() const { return count_; }

private:
    void show(double peace);
    void layOut();

    eng::Label* caption_ = nullptr;
    eng::Label* count_ = nullptr;
    double shownPeace_ = -1.0;
    ModelConnection peaceChanged_;
};
