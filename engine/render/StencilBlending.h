#pragma once
// Stencil groups composed by the renderer itself, with custom blend modes, so no
// pixel leaves the GPU: the mask's alpha is made 0 or 1 by the threshold (taken off,
// then doubled until any alpha left is whole), the content is multiplied by it, and
// the result is drawn over the frame as premultiplied colour. The pixels come out
// as StencilCompose's rule gives them, hard edge included.

struct SDL_Renderer;
struct SDL_Rect;
struct SDL_Texture;

namespace eng {

// Whether `renderer` takes every blend mode the steps below use; `probe` is any
// texture of it.
[[nodiscard]] bool rendererBlendsStencils(SDL_Renderer* renderer, SDL_Texture* probe);

// Within `region` of the mask target: alpha above `alphaThreshold` becomes 1, the
// rest 0. Leaves the mask as the render target.
void hardenStencilMask(SDL_Renderer* renderer, SDL_Texture* mask, const SDL_Rect& region, float alphaThreshold);

// Multiplies `region` of the content target by the hardened mask (by its complement
// when `inverted`), then draws that region over `target` (null: the window).
void drawThroughStencilMask(SDL_Renderer* renderer, SDL_Texture* mask, SDL_Texture* content, SDL_Texture* target,
                            const SDL_Rect& region, bool inverted);

} // namespace eng
