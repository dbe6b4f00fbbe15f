#pragma once
// The pixel rule of stencil clipping: a content pixel stays where the mask's alpha
// is above the threshold (or, inverted, where it is not). Content drawn onto a
// cleared target comes back with its colour multiplied by its alpha; the kept
// pixels get their straight colour back so they blend once, not twice.

#include "engine/render/Image.h"

namespace eng {

// The mask alpha (0..255) a pixel must exceed to count as inside. A threshold of 1
// or more means "no alpha test": any covered pixel of the mask counts.
[[nodiscard]] inline int stencilAlphaLimit(float alphaThreshold)
{
    return alphaThreshold >= 1.f ? 0 : static_cast<int>(alphaThreshold * 255.f);
}

// `content` and `mask` have the same size; `content` is changed in place.
void composeThroughStencil(Image& content, const Image& mask, float alphaThreshold, bool inverted);

} // namespace eng
