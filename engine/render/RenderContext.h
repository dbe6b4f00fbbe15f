#pragma once
// What a node draws into during the scene walk. The scene graph only knows this
// interface; the renderer behind it (the draw list, see DrawList.h) collects the
// frame's quads and a separate step submits them to SDL in batches.
//
// Positions are world design points (origin bottom-left, y up); texture
// coordinates are 0..1 across the texture, v down from the top row.

#include "engine/base/Geometry.h"

namespace eng {

class Texture;

// One corner of a quad.
struct QuadVertex {
    Vec2 position;
    Vec2 texCoord;
};

// Corners in the order bottom-left, bottom-right, top-right, top-left of the quad's
// own space (any order that goes round the quad works).
struct QuadCorners {
    QuadVertex corner[4];
};

class RenderContext {
public:
    virtual ~RenderContext() = default;
    virtual void beginFrame() = 0;
    virtual void endFrame() = 0;

    // A quad tinted by `color` (straight alpha). A null texture draws the colour flat.
    // The texture is borrowed: it must live until the frame is rasterised.
    virtual void drawQuad(const Texture* texture, const QuadCorners& quad, Color4B color) = 0;

    // Rectangular clipping: everything drawn until the matching pop is cut to the
    // intersection of the screen-aligned bounds of `worldRect` and the current clip.
    virtual void pushClip(const Rect& worldRect) = 0;
    virtual void popClip() = 0;

    // Stencil clipping: quads drawn between beginStencil and beginStencilContent form
    // the mask (not shown); quads drawn from there to endStencil show only where the
    // mask's alpha is above `alphaThreshold` (0..1), or only where it is not when
    // `inverted`.
    virtual void beginStencil(float alphaThreshold, bool inverted) = 0;
    virtual void beginStencilContent() = 0;
    virtual void endStencil() = 0;

    // False when nothing inside `worldBounds` can reach the screen (outside the
    // current clip), so a node may skip its drawing.
    [[nodiscard]] virtual bool isVisible(const Rect& worldBounds) const = 0;
};

} // namespace eng
