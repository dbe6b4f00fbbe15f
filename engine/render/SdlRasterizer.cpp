/*
 * Walks a DrawList's steps in order and issues the SDL calls for them, with the open stencil
 * groups kept on a stack. A group goes from beginMask to beginContent to endStencil, which
 * composes it onto the target that was current when it began, so groups can nest. Finished groups
 * hand their offscreen targets on for reuse. Uploads are recorded both here and in a slot inside
 * the texture, and the two records must change together, since either side may be destroyed first.
 * The clip last set is cached, so a switch of target has to reset that cache.
 */
#include "engine/render/SdlRasterizer.h"

#include "engine/base/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/StencilBlending.h"
#include "engine/render/StencilCompose.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cmath>

namespace eng {

// Checks the size only: drawQuads hands the colours over through a reinterpreted pointer, so the
// member order has to stay SDL's r, g, b, a as well.
static_assert(sizeof(Color4B) == sizeof(SDL_Color), "vertex colours are handed to SDL as they are");

// Offscreen targets of one open stencil group.
struct SdlRasterizer::StencilLayer {
    SDL_Texture* mask = nullptr;
    SDL_Texture* content = nullptr;
    SDL_Texture* composed = nullptr; // the read-back path's upload of the composed pixels
    // Size the targets were created at; beginMask compares it with the list's output size before
    // reusing them.
    int width = 0, height = 0;
    float threshold = 0.f;
    bool inverted = false;
    // Half-open range of the list's quads that form the mask; stencilRegion takes its bounds from
    // them.
    uint32_t maskFirstQuad = 0;
    uint32_t maskEndQuad = 0;
    // Borrowed: the target to return to, which for a nested group is a texture of the group around
    // it.
    SDL_Texture* previousTarget = nullptr;

    // Layers are copied by value between stencils_ and spareLayers_, so a destructor would free
    // handles that another copy still uses. Release is explicit instead, and is for the one copy
    // still in use.
    void destroy()
    {
        for (SDL_Texture* texture : {mask, content, composed}) {
            if (texture) SDL_DestroyTexture(texture);
        }
        mask = content = composed = nullptr;
    }
};

SdlRasterizer::SdlRasterizer(SDL_Renderer* renderer) : renderer_(renderer)
{
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0) software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // If no target texture can be made, canBlendStencils_ stays false and the read-back path is
    // chosen.
    if (SDL_Texture* probe = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, 1, 1)) {
        canBlendStencils_ = rendererBlendsStencils(renderer_, probe);
        SDL_DestroyTexture(probe);
    }
    stencilPath_ = canBlendStencils_ ? StencilPath::Blending : StencilPath::ReadBack;
}

// Both paths draw into the same mask and content targets, so spare layers stay usable after a
// change; the extra upload texture is made when a read-back group first needs it.
bool SdlRasterizer::setStencilPath(StencilPath path)
{
    if (path == StencilPath::Blending && !canBlendStencils_) return false;
    stencilPath_ = path;
    return true;
}

SdlRasterizer::~SdlRasterizer()
{
    // Each texture in the set has its slot owned by this object, because a takeover by another
    // uploader goes through forget, which erases it here. Clearing the slot keeps ~Texture from
    // calling a destroyed owner. forget itself is not used, as it would erase from the set during
    // the loop.
    for (const Texture* texture : uploaded_) {
        TextureUpload& slot = texture->upload();
        if (slot.handle) SDL_DestroyTexture(static_cast<SDL_Texture*>(slot.handle));
        slot = {};
    }
    for (auto& layer : stencils_)
        layer.destroy();
    for (auto& layer : spareLayers_)
        layer.destroy();
}

SDL_Texture* SdlRasterizer::textureFor(const Texture* texture)
{
    TextureUpload& slot = texture->upload();
    // A texture has one slot, so one uploader at a time. The old owner's forget destroys its
    // handle and empties the slot, which makes the handle read next null and leads to a new upload
    // here.
    if (slot.owner && slot.owner != this) slot.owner->forget(texture);
    auto* handle = static_cast<SDL_Texture*>(slot.handle);
    if (!handle) {
        handle = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                   texture->getPixelsWide(), texture->getPixelsHigh());
        if (!handle) {
            logOnce(texture->getPath() + "#upload", std::string("render: cannot upload texture: ") + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(handle, software_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        // Version 0 differs from a new texture's version, which starts at 1, so the comparison
        // below goes on to fill the handle.
        slot = {handle, 0, this};
        uploaded_.insert(texture);
    }
    if (slot.version != texture->getVersion()) {
        // Straight from the decoder into the upload; the renderer holds the only copy after.
        texture->withPixels([handle](const PixelView& pixels) {
            const SDL_Rect rows{0, 0, pixels.width, pixels.height}; // a page filling in lends fewer
            if (pixels.height > 0) SDL_UpdateTexture(handle, &rows, pixels.rgba, pixels.pitch);
        });
        slot.version = texture->getVersion();
    }
    return handle;
}

// Called from ~Texture and when another uploader takes the texture over. The erase matters as much
// as the destroy: uploaded_ holds plain pointers, and the destructor follows every one left in it.
void SdlRasterizer::forget(const Texture* texture)
{
    TextureUpload& slot = texture->upload();
    if (slot.owner == this && slot.handle) SDL_DestroyTexture(static_cast<SDL_Texture*>(slot.handle));
    slot = {};
    uploaded_.erase(texture);
}

void SdlRasterizer::draw(const DrawList& list, Color4B clearColor)
{
    drawCalls_ = 0;
    baseTarget_ = SDL_GetRenderTarget(renderer_);
    // -2 stands for "clip unknown". Real steps use an index, or a negative value for no clip of
    // their own, so the first applyClip is not skipped. Clip indices belong to one list, which is
    // why each draw starts afresh.
    appliedClip_ = -2;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
    SDL_RenderClear(renderer_);

    const auto& steps = list.steps();
    for (size_t i = 0; i < steps.size(); ++i) {
        switch (steps[i].kind) {
        case DrawStep::Kind::Quads: drawQuads(list, steps[i]); break;
        case DrawStep::Kind::StencilMask: beginMask(list, steps[i], i); break;
        case DrawStep::Kind::StencilContent:
            // Quads lie in the list in drawing order, so the mask ends where the content starts: a
            // mask from quad 5 and content from quad 8 give mask quads 5, 6 and 7.
            stencils_.back().maskEndQuad = steps[i].firstQuad;
            beginContent();
            break;
        case DrawStep::Kind::StencilEnd: endStencil(list); break;
        }
    }
    while (!stencils_.empty())
        endStencil(list); // a group left open draws what it has
    SDL_RenderSetClipRect(renderer_, nullptr);
}

// Sets the clip only when the index differs from the last one applied. A negative index falls back
// to the list's bounds, or to no clip when the list has none.
void SdlRasterizer::applyClip(const DrawList& list, int clip)
{
    if (clip == appliedClip_) return;
    appliedClip_ = clip;
    if (clip < 0 && !list.isBounded()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const Rect& r = clip < 0 ? list.getBounds() : list.clips()[static_cast<size_t>(clip)];
    // Rounded outwards so partly covered pixels stay in: 10.2 to 20.5 becomes 10 to 21, a width of
    // 11. The max keeps an empty clip from giving SDL a negative size.
    const int x0 = static_cast<int>(std::floor(r.getMinX()));
    const int y0 = static_cast<int>(std::floor(r.getMinY()));
    const int x1 = static_cast<int>(std::ceil(r.getMaxX()));
    const int y1 = static_cast<int>(std::ceil(r.getMaxY()));
    const SDL_Rect rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    SDL_RenderSetClipRect(renderer_, &rect);
}

void SdlRasterizer::drawQuads(const DrawList& list, const DrawStep& step)
{
    if (step.quadCount == 0) return;
    SDL_Texture* texture = nullptr;
    // A threshold of 1 or more means no alpha test, so the mask is drawn without its texture and
    // the whole quad counts, transparent texels included. The target check limits this to the mask
    // phase; the content keeps its textures.
    const bool geometryOnlyMask = !stencils_.empty() && stencils_.back().threshold >= 1.f &&
                                  SDL_GetRenderTarget(renderer_) == stencils_.back().mask;
    if (step.texture && !geometryOnlyMask) {
        texture = textureFor(step.texture);
        // Going on with a null texture would draw a flat coloured quad, so a step whose upload
        // failed is left out.
        if (!texture) return;
    }
    applyClip(list, step.clip);
    const size_t indexCount = static_cast<size_t>(step.quadCount) * 6;
    // Vertices are passed from the step's first quad on, so the indices from splitQuads count from
    // 0 in each step. splitQuads has to run before indices_.data() is read, as it may reallocate
    // the vector.
    const DrawVertex* first = list.vertices().data() + static_cast<size_t>(step.firstQuad) * 4;
    splitQuads(first, step.quadCount);
    const int stride = static_cast<int>(sizeof(DrawVertex));
    SDL_RenderGeometryRaw(renderer_, texture, &first->x, stride, reinterpret_cast<const SDL_Color*>(&first->color),
                          stride, &first->u, stride, static_cast<int>(step.quadCount * 4), indices_.data(),
                          static_cast<int>(indexCount), static_cast<int>(sizeof(int)));
    ++drawCalls_;
}

void SdlRasterizer::splitQuads(const DrawVertex* first, uint32_t quadCount)
{
    // SDL's software renderer copies an upright, axis-aligned quad texel for texel
    // only when its shared edge runs from the top left to the bottom right (y runs
    // down); cut along the other diagonal, one triangle lands a texel off and a
    // glyph drawn at its own size loses a one-pixel stroke. Such quads are cut
    // along that diagonal; turned or rotated ones keep the first.
    indices_.resize(static_cast<size_t>(quadCount) * 6);
    for (uint32_t q = 0; q < quadCount; ++q) {
        const DrawVertex* corner = first + static_cast<size_t>(q) * 4;
        // Upright means the edges run along the axes in position and in texture coordinates alike,
        // so a frame stored rotated does not qualify.
        const bool upright = corner[0].y == corner[1].y && corner[1].x == corner[2].x && corner[0].v == corner[1].v &&
                             corner[1].u == corner[2].u;
        // With corners (0,10), (10,10), (10,0), (0,0) and y down, the product is 10 * -10 = -100,
        // so the diagonal from corner 0 to corner 2 rises. Then a is 1 and the triangles are 1,2,3
        // and 1,3,0, sharing the edge from top left to bottom right; otherwise they are 0,1,2 and
        // 0,2,3.
        const bool risingDiagonal = (corner[2].x - corner[0].x) * (corner[2].y - corner[0].y) < 0.f;
        const int base = static_cast<int>(q) * 4;
        const int a = upright && risingDiagonal ? 1 : 0;
        int* out = indices_.data() + static_cast<size_t>(q) * 6;
        out[0] = base + a;
        out[1] = base + a + 1;
        out[2] = base + a + 2;
        out[3] = base + a;
        out[4] = base + a + 2;
        out[5] = base + (a + 3) % 4;
    }
}

SDL_Texture* SdlRasterizer::currentTarget() const { return SDL_GetRenderTarget(renderer_); }

void SdlRasterizer::beginMask(const DrawList& list, const DrawStep& step, size_t)
{
    const int width = static_cast<int>(list.getOutputSize().width);
    const int height = static_cast<int>(list.getOutputSize().height);
    StencilLayer layer;
    if (!spareLayers_.empty()) {
        layer = spareLayers_.back();
        spareLayers_.pop_back();
    }
    // A spare of another size is rebuilt whole. destroy also drops its composed texture, which has
    // the same size and is made again on demand.
    if (layer.width != width || layer.height != height || !layer.mask) {
        layer.destroy();
        layer.width = width;
        layer.height = height;
        layer.mask = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
        layer.content = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    }
    layer.threshold = step.alphaThreshold;
    layer.inverted = step.inverted;
    layer.maskFirstQuad = step.firstQuad;
    layer.maskEndQuad = step.firstQuad;
    // Has to be read before the target changes below; endStencil composes onto it and returns to
    // it.
    layer.previousTarget = currentTarget();
    stencils_.push_back(layer);
    SDL_SetRenderTarget(renderer_, layer.mask);
    appliedClip_ = -2;
    // Cleared to alpha 0, so pixels that no mask quad touches count as outside, and nothing
    // remains from the group that used the layer before.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
}

void SdlRasterizer::beginContent()
{
    SDL_SetRenderTarget(renderer_, stencils_.back().content);
    appliedClip_ = -2;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
}

void SdlRasterizer::endStencil(const DrawList& list)
{
    StencilLayer layer = stencils_.back();
    stencils_.pop_back();
    if (SDL_GetRenderTarget(renderer_) == layer.mask) beginContent(); // no content marker: nothing to show

    const SDL_Rect region = stencilRegion(list, layer);
    if (region.w > 0 && region.h > 0 && layer.mask && layer.content) {
        // Both ways apply the same alpha limit. Blending overwrites the mask and content within
        // the region, which is harmless because the next group to take the layer clears each
        // before drawing into it.
        if (stencilPath_ == StencilPath::Blending) {
            hardenStencilMask(renderer_, layer.mask, region, layer.threshold);
            drawThroughStencilMask(renderer_, layer.mask, layer.content, layer.previousTarget, region, layer.inverted);
            ++drawCalls_;
        } else {
            composeByReadBack(layer, region);
        }
    }
    // Needed even after composing: with an empty region, or when the read-back texture could not
    // be made, the group's content is still the target.
    SDL_SetRenderTarget(renderer_, layer.previousTarget);
    SDL_RenderSetClipRect(renderer_, nullptr);
    appliedClip_ = -2; // the next step sets its own clip again
    // Comes last because composeByReadBack may have added the composed texture to this local copy.
    spareLayers_.push_back(layer);
}

SDL_Rect SdlRasterizer::stencilRegion(const DrawList& list, const StencilLayer& layer)
{
    // Inverted, the content shows everywhere the mask is not: the whole output.
    if (layer.inverted) return {0, 0, layer.width, layer.height};
    const auto& vertices = list.vertices();
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (size_t v = size_t{layer.maskFirstQuad} * 4; v < size_t{layer.maskEndQuad} * 4; ++v) {
        minX = std::min(minX, vertices[v].x);
        maxX = std::max(maxX, vertices[v].x);
        minY = std::min(minY, vertices[v].y);
        maxY = std::max(maxY, vertices[v].y);
    }
    // Rounded outwards, then cut to the layer: a mask from x 10.4 to 20.2 gives 10 to 21. A mask
    // wholly off the output gives a size of 0, and endStencil then skips composing.
    const int x0 = std::max(0, static_cast<int>(std::floor(minX)));
    const int y0 = std::max(0, static_cast<int>(std::floor(minY)));
    const int x1 = std::min(layer.width, static_cast<int>(std::ceil(maxX)));
    const int y1 = std::min(layer.height, static_cast<int>(std::ceil(maxY)));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// SDL reads from the current target, so the mask and the content each become the target in turn.
// The images hold just the region, with its corner at (0, 0); the upload and the copy put it back
// in place.
void SdlRasterizer::composeByReadBack(StencilLayer& layer, const SDL_Rect& region)
{
    if (!layer.composed) {
        layer.composed = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, layer.width,
                                           layer.height);
        if (!layer.composed) return;
        // Plain blending fits because composeThroughStencil gives back straight colours.
        SDL_SetTextureBlendMode(layer.composed, SDL_BLENDMODE_BLEND);
    }
    Image mask(region.w, region.h);
    Image content(region.w, region.h);
    SDL_SetRenderTarget(renderer_, layer.mask);
    SDL_RenderReadPixels(renderer_, &region, SDL_PIXELFORMAT_RGBA32, mask.rgba.data(), region.w * 4);
    SDL_SetRenderTarget(renderer_, layer.content);
    SDL_RenderReadPixels(renderer_, &region, SDL_PIXELFORMAT_RGBA32, content.rgba.data(), region.w * 4);
    composeThroughStencil(content, mask, layer.threshold, layer.inverted);
    SDL_UpdateTexture(layer.composed, &region, content.rgba.data(), region.w * 4);
    SDL_SetRenderTarget(renderer_, layer.previousTarget);
    // The content was cut by its own clips already; the copy goes through unclipped.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, layer.composed, &region, &region);
    ++drawCalls_;
}

std::optional<Image> SdlRasterizer::readPixels() const
{
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0 || width <= 0 || height <= 0) return std::nullopt;
    // With an offscreen target set, the image has to take that texture's size instead of the
    // renderer's output size.
    if (SDL_Texture* target = SDL_GetRenderTarget(renderer_))
        SDL_QueryTexture(target, nullptr, nullptr, &width, &height);
    Image image(width, height);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), width * 4) != 0) {
        log(std::string("render: cannot read the frame: ") + SDL_GetError());
        return std::nullopt;
    }
    return image;
}

// False when either the read or the write fails.
bool SdlRasterizer::savePng(const std::string& path) const
{
    const auto image = readPixels();
    return image && saveImagePng(*image, path);
}

} // namespace eng
