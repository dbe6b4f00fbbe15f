#pragma once
// Shows its children only inside a rectangle of its own space (screen-aligned: a
// rotated clipping node clips to the bounds of its turned rectangle).

#include "engine/scene/Node.h"

namespace eng {

class ClippingRectangleNode : public Node {
public:
    static ClippingRectangleNode* create();
    static ClippingRectangleNode* create(const Rect& clippingRegion);

    bool init() override { return true; }
    bool init(const Rect& clippingRegion);

    void setClippingRegion(const Rect& region) { region_ = region; }
    [[nodiscard]] const Rect& getClippingRegion() const { return region_; }
    // Off: the children draw unclipped.
    void setClippingEnabled(bool enabled) { enabled_ = enabled; }
    [[nodiscard]] bool isClippingEnabled() const { return enabled_; }

    void visit(RenderContext& context, const AffineTransform& parentToWorld) override;

private:
    Rect region_;
    bool enabled_ = true;
};

} // namespace eng
