#pragma once
// A layer filled with one colour: full screen by default, or of a given size. The
// colour's alpha becomes the layer's opacity.

#include "engine/scene/Layer.h"

namespace eng {

class LayerColor : public Layer {
public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    bool init() override;
    bool init(const Color4B& color) { return initWithColor(color); }
    bool init(const Color4B& color, float width, float height) { return initWithColor(color, width, height); }
    bool initWithColor(const Color4B& color);
    bool initWithColor(const Color4B& color, float width, float height);

    void draw(RenderContext& context, const AffineTransform& nodeToWorld) override;
};

} // namespace eng
