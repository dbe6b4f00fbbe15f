#pragma once
// The frame's drawing as data: one walk of the scene fills it (it is the
// RenderContext the director hands to the scene), and SdlRasterizer turns it into
// pixels when a frame is to be shown or captured. Building it never touches SDL,
// so a headless run can step many frames and rasterise only the ones it keeps.
//
// Vertices are stored in output pixels (y down) after the view transform; quads
// that fall outside the current clip are dropped. Consecutive quads of one
// texture and one clip rectangle share a step, which the rasteriser submits as one
// SDL_RenderGeometry call.

#include "engine/render/RenderContext.h"

#include <cstdint>
#include <vector>

namespace eng {

struct DrawVertex {
    float x = 0.f, y = 0.f; // output pixels, y down
    Color4B color;
    float u = 0.f, v = 0.f;
};

struct DrawStep {
    enum class Kind : uint8_t { Quads, StencilMask, StencilContent, StencilEnd };
    Kind kind = Kind::Quads;
    const Texture* texture = nullptr; // Quads: borrowed, null = flat colour
    int clip = -1;                    // index into clips(), -1 = the whole output
    uint32_t firstQuad = 0;           // Quads: 4 vertices per quad from firstQuad * 4
    uint32_t quadCount = 0;
    float alphaThreshold = 0.f; // StencilMask
    bool inverted = false;      // StencilMask
};

class DrawList final : public RenderContext {
public:
    DrawList();

    // Design points to output pixels, and the output's size in pixels.
    void setView(const AffineTransform& designToPixels, Size outputPixels);
    // The same, with nothing drawn outside `boundsPixels` (the letterbox of a window
    // whose shape differs from the design's).
    void setView(const AffineTransform& designToPixels, Size outputPixels, const Rect& boundsPixels);
    // The view that shows the whole design area centred in the output, bars aside,
    // drawing nothing into the bars.
    void setShowAllView(Size design, Size outputPixels);
    // Show-all fit of a design resolution into an output: uniform scale, centred,
    // y flipped (design y up, pixels y down).
    static AffineTransform showAllView(Size design, Size outputPixels);

    [[nodiscard]] const AffineTransform& getView() const { return view_; }
    [[nodiscard]] Size getOutputSize() const { return output_; }
    // What clip -1 stands for, in output pixels: the whole output unless bounded.
    [[nodiscard]] const Rect& getBounds() const { return bounds_; }
    [[nodiscard]] bool isBounded() const { return bounded_; }

    void beginFrame() override;
    void endFrame() override {}
    void drawQuad(const Texture* texture, const QuadCorners& quad, Color4B color) override;
    void pushClip(const Rect& worldRect) override;
    void popClip() override;
    void beginStencil(float alphaThreshold, bool inverted) override;
    void beginStencilContent() override;
    void endStencil() override;
    [[nodiscard]] bool isVisible(const Rect& worldBounds) const override;

    // The last frame built (kept until the next beginFrame).
    [[nodiscard]] const std::vector<DrawVertex>& vertices() const { return vertices_; }
    [[nodiscard]] const std::vector<DrawStep>& steps() const { return steps_; }
    // Clip rectangles in output pixels (x, y from the top-left).
    [[nodiscard]] const std::vector<Rect>& clips() const { return clips_; }
    [[nodiscard]] size_t quadCount() const { return vertices_.size() / 4; }
    // Steps that become a draw call.
    [[nodiscard]] size_t batchCount() const;

private:
    [[nodiscard]] Rect currentClipRect() const;
    [[nodiscard]] int currentClip() const { return clipStack_.empty() ? -1 : clipStack_.back(); }
    void addMarker(DrawStep::Kind kind, float threshold = 0.f, bool inverted = false);

    AffineTransform view_;
    Size output_;
    Rect bounds_;
    bool bounded_ = false;
    std::vector<DrawVertex> vertices_;
    std::vector<DrawStep> steps_;
    std::vector<Rect> clips_;
    std::vector<int> clipStack_;
    int stencilDepth_ = 0;
};

} // namespace eng
