#pragma once
// Shows its children only where a stencil node draws: a pixel counts where the
// stencil's alpha is above the threshold (1, the default, counts every pixel the
// stencil covers), or where it does not when inverted. The stencil is retained, is
// not a child, and runs (its actions play) while the clipping node runs.

#include "engine/scene/Node.h"

namespace eng {

class ClippingNode : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);
    ~ClippingNode() override;
    bool init() override { return true; }
    bool init(Node* stencil);

    void setStencil(Node* stencil);
    [[nodiscard]] Node* getStencil() const { return stencil_; }
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
    [[nodiscard]] float getAlphaThreshold() const { return alphaThreshold_; }
    void setInverted(bool inverted) { inverted_ = inverted; }
    [[nodiscard]] bool isInverted() const { return inverted_; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void cleanup() override;

    void visit(RenderContext& context, const AffineTransform& parentToWorld) override;

private:
    Node* stencil_ = nullptr;
    float alphaThreshold_ = 1.f;
    bool inverted_ = false;
};

} // namespace eng
