#pragma once
// An RGBA image in memory, loaded from and saved to PNG.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pack {

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // row-major, top row first

    [[nodiscard]] std::uint8_t alphaAt(int x, int y) const
    {
        return rgba[(static_cast<size_t>(y) * width + x) * 4 + 3];
    }
    // The smallest rectangle holding every pixel that is not fully transparent;
    // a fully transparent image keeps a 1 x 1 rectangle in its top-left corner.
    [[nodiscard]] Rect opaqueBounds() const;
    // Copies `source` (the part `from`) into this image with its top-left at (x, y).
    void blit(const Image& source, const Rect& from, int x, int y);
};

std::optional<Image> loadPng(const std::string& path);
bool savePng(const Image& image, const std::string& path);

} // namespace pack
