#include "engine/render/StencilBlending.h"

#include "engine/render/StencilCompose.h"

#include <SDL.h>
#include <array>

namespace eng {
namespace {

// Each mode uses the same factors and operation for colour and alpha: desktop OpenGL
// takes one operation for both, Direct3D 9 without separate alpha blending one of
// each. The mask's colour is never read, so what the mask's steps do to it is moot.
SDL_BlendMode sameForColourAndAlpha(SDL_BlendFactor source, SDL_BlendFactor destination, SDL_BlendOperation operation)
{
    return SDL_ComposeCustomBlendMode(source, destination, operation, source, destination, operation);
}

// dst - src: takes the fill's alpha (the threshold) off the mask. SDL's
// REV_SUBTRACT is dst - src on every back end (its header says it the other way).
SDL_BlendMode takeOff()
{
    return sameForColourAndAlpha(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_REV_SUBTRACT);
}

// An opaque fill adds the mask's own alpha to it: alpha doubles.
SDL_BlendMode doubling()
{
    return sameForColourAndAlpha(SDL_BLENDFACTOR_DST_ALPHA, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

// The content keeps what the mask's alpha (or its complement) lets through.
SDL_BlendMode keepWhereMask(bool inverted)
{
    return sameForColourAndAlpha(SDL_BLENDFACTOR_ZERO,
                                 inverted ? SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA : SDL_BLENDFACTOR_SRC_ALPHA,
                                 SDL_BLENDOPERATION_ADD);
}

// Content drawn onto a cleared target holds its colour times its alpha: it goes over
// the frame as it is, not multiplied by its alpha a second time.
SDL_BlendMode premultipliedOver()
{
    return sameForColourAndAlpha(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Doublings that make alpha 1/255 whole: 2^8 > 255.
constexpr int kDoublings = 8;

} // namespace

bool rendererBlendsStencils(SDL_Renderer* renderer, SDL_Texture* probe)
{
    bool supported =
        SDL_SetRenderDrawBlendMode(renderer, takeOff()) == 0 && SDL_SetRenderDrawBlendMode(renderer, doubling()) == 0;
    for (const SDL_BlendMode mode : {keepWhereMask(false), keepWhereMask(true), premultipliedOver()})
        supported = supported && SDL_SetTextureBlendMode(probe, mode) == 0;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetTextureBlendMode(probe, SDL_BLENDMODE_BLEND);
    return supported;
}

void hardenStencilMask(SDL_Renderer* renderer, SDL_Texture* mask, const SDL_Rect& region, float alphaThreshold)
{
    SDL_SetRenderTarget(renderer, mask);
    SDL_RenderSetClipRect(renderer, nullptr);
    // Blending works on whole 1/255 steps of an 8-bit target, so both steps are exact.
    if (const int limit = stencilAlphaLimit(alphaThreshold); limit > 0) {
        SDL_SetRenderDrawBlendMode(renderer, takeOff());
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, static_cast<Uint8>(limit));
        SDL_RenderFillRect(renderer, &region);
    }
    SDL_SetRenderDrawBlendMode(renderer, doubling());
    SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
    // One call: the renderer blends the rectangles one after another, in order.
    std::array<SDL_Rect, kDoublings> passes{};
    passes.fill(region);
    SDL_RenderFillRects(renderer, passes.data(), kDoublings);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

void drawThroughStencilMask(SDL_Renderer* renderer, SDL_Texture* mask, SDL_Texture* content, SDL_Texture* target,
                            const SDL_Rect& region, bool inverted)
{
    SDL_SetRenderTarget(renderer, content);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetTextureBlendMode(mask, keepWhereMask(inverted));
    SDL_RenderCopy(renderer, mask, &region, &region);

    SDL_SetRenderTarget(renderer, target);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetTextureBlendMode(content, premultipliedOver());
    SDL_RenderCopy(renderer, content, &region, &region);
}

} // namespace eng
