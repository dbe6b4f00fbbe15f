/*
 * Measures, copies, loads and saves pictures held as four bytes per pixel with no gap between
 * rows, a layout that the index arithmetic and the PNG stride both rely on.
 */
#include "Image.h"

#include <algorithm>
#include <cstring>
#include <stb_image.h>
#include <stb_image_write.h>

namespace pack {

Rect Image::opaqueBounds() const
{
    // The bounds start inside out, so the first visible pixel sets all four; right stays -1 if
    // there is none.
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (alphaAt(x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {0, 0, 1, 1};
    return {left, top, right - left + 1, bottom - top + 1};
}

// Nothing is clipped: the part must lie inside both images. Pixels are replaced, alpha included,
// not blended.
void Image::blit(const Image& source, const Rect& from, int x, int y)
{
    for (int row = 0; row < from.h; ++row) {
        const auto* src = &source.rgba[(static_cast<size_t>(from.y + row) * source.width + from.x) * 4];
        auto* dst = &rgba[(static_cast<size_t>(y + row) * width + x) * 4];
        std::memcpy(dst, src, static_cast<size_t>(from.w) * 4);
    }
}

std::optional<Image> loadPng(const std::string& path)
{
    int w = 0, h = 0, channels = 0;
    // The final 4 asks for RGBA whatever the file holds, so the size computed below fits.
    unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (pixels == nullptr) return std::nullopt;
    Image image;
    image.width = w;
    image.height = h;
    image.rgba.assign(pixels, pixels + static_cast<size_t>(w) * h * 4);
    stbi_image_free(pixels);
    return image;
}

bool savePng(const Image& image, const std::string& path)
{
    stbi_write_png_compression_level = 9;
    return stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4) != 0;
}

} // namespace pack
