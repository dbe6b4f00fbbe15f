#pragma once
// Turns a DrawList into pixels on an SDL renderer: uploads the textures it meets
// (again when their pixels changed), submits each step as one SDL_RenderGeometry
// call under its clip rectangle, and composes stencil groups through offscreen
// targets. The renderer is borrowed and must outlive the rasteriser.
//
// Stencil groups are blended on the renderer where it takes the custom blend modes
// that needs (asked at start; SDL's OpenGL and OpenGL ES 2 renderers do, so the
// desktop window and the browser's WebGL blend). SDL's software renderer has none:
// there the mask and content, in memory anyway, are read back and composed on the CPU.

#include "engine/base/Geometry.h"
#include "engine/render/Image.h"
#include "engine/render/TextureUpload.h"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

class DrawList;
struct DrawVertex;
struct DrawStep;

class SdlRasterizer final : public TextureUploader {
public:
    explicit SdlRasterizer(SDL_Renderer* renderer);
    ~SdlRasterizer() override;
    SdlRasterizer(const SdlRasterizer&) = delete;
    SdlRasterizer& operator=(const SdlRasterizer&) = delete;

    // Clears the current target to `clearColor` and draws the list (no present).
    void draw(const DrawList& list, Color4B clearColor = {0, 0, 0, 255});
    // SDL_RenderGeometry calls of the last draw.
    [[nodiscard]] int getDrawCallCount() const { return drawCalls_; }

    // The pixels of the current target.
    [[nodiscard]] std::optional<Image> readPixels() const;
    bool savePng(const std::string& path) const;

    // The uploaded copy of `texture`, made or refreshed as needed.
    SDL_Texture* textureFor(const Texture* texture);
    void forget(const Texture* texture) override;

    [[nodiscard]] SDL_Renderer* getRenderer() const { return renderer_; }

    enum class StencilPath : uint8_t { Blending, ReadBack };
    [[nodiscard]] StencilPath getStencilPath() const { return stencilPath_; }
    // Chooses the way (to compare or measure them); false, and nothing changed, when
    // the renderer cannot blend stencils.
    bool setStencilPath(StencilPath path);

private:
    struct StencilLayer;
    void drawQuads(const DrawList& list, const DrawStep& step);
    // Fills indices_ with two triangles for each of the quads from `first`.
    void splitQuads(const DrawVertex* first, uint32_t quadCount);
    void applyClip(const DrawList& list, int clip);
    void beginMask(const DrawList& list, const DrawStep& step, size_t stepIndex);
    void beginContent();
    void endStencil(const DrawList& list);
    // The pixels a stencil group can change: the mask's bounds, or all when inverted.
    static SDL_Rect stencilRegion(const DrawList& list, const StencilLayer& layer);
    void composeByReadBack(StencilLayer& layer, const SDL_Rect& region);
    SDL_Texture* currentTarget() const;

    SDL_Renderer* renderer_;
    bool software_ = false;
    bool canBlendStencils_ = false;
    StencilPath stencilPath_ = StencilPath::ReadBack;
    std::unordered_set<const Texture*> uploaded_;
    std::vector<int> indices_;
    std::vector<StencilLayer> stencils_;
    std::vector<StencilLayer> spareLayers_;
    SDL_Texture* baseTarget_ = nullptr;
    int appliedClip_ = -2;
    int drawCalls_ = 0;
};

} // namespace eng
