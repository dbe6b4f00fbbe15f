#pragma once
// A picture in memory: straight-alpha RGBA bytes, rows from the top. Textures keep
// one so the renderer can upload it again (a new window, a grown glyph page) and
// screenshots come back as one.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace eng {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba; // width * height * 4 bytes

    Image() = default;
    Image(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0) {}

    [[nodiscard]] bool empty() const { return width <= 0 || height <= 0; }
    [[nodiscard]] uint8_t* pixel(int x, int y) { return rgba.data() + (static_cast<size_t>(y) * width + x) * 4; }
    [[nodiscard]] const uint8_t* pixel(int x, int y) const
    {
        return rgba.data() + (static_cast<size_t>(y) * width + x) * 4;
    }
    // Copies `block` into this image with its top-left corner at (x, y), cut to fit.
    void blit(const Image& block, int x, int y);
};

// Straight-alpha RGBA rows borrowed from whoever decoded them, `pitch` bytes apart.
struct PixelView {
    const uint8_t* rgba = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;
};

// PNG (or any format SDL2_image reads) from a full path; nothing when unreadable
// (the path is logged once).
std::optional<Image> loadImageFile(const std::string& path);
// The same pixels lent to `use` for the length of the call, with no copy of them
// kept beside the decoder's (a PNG already in RGBA is not even converted). False,
// and `use` not called, when the file is unreadable (logged once).
bool readImageFile(const std::string& path, const std::function<void(const PixelView&)>& use);
// True when the whole PNG was written.
bool saveImagePng(const Image& image, const std::string& path);

} // namespace eng
