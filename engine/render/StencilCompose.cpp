/*
 * Applies a stencil mask to content pixels in memory, clearing those that are cut away.
 */
#include "engine/render/StencilCompose.h"

#include <algorithm>
#include <cassert>

namespace eng {

void composeThroughStencil(Image& content, const Image& mask, float alphaThreshold, bool inverted)
{
    assert(content.width == mask.width && content.height == mask.height && "stencil and content differ in size");
    const int limit = stencilAlphaLimit(alphaThreshold);
    const size_t count = content.rgba.size() / 4;
    for (size_t i = 0; i < count; ++i) {
        uint8_t* pixel = content.rgba.data() + i * 4;
        // Strictly above: threshold 0.5 gives limit 127, so alpha 128 is inside and 127 is not.
        const bool inside = mask.rgba[i * 4 + 3] > limit;
        // The zero test also protects the division below.
        if (inside == inverted || pixel[3] == 0) {
            pixel[0] = pixel[1] = pixel[2] = pixel[3] = 0;
            continue;
        }
        // Red 200 at alpha 128 was stored as 100; 100 * 255 / 128 gives 199 back.
        const int alpha = pixel[3];
        for (int c = 0; c < 3; ++c)
            pixel[c] = static_cast<uint8_t>(std::min(255, pixel[c] * 255 / alpha));
    }
}

} // namespace eng
