#pragma once
// Glyph pictures of one TrueType font at one size, rendered with SDL2_ttf on first
// use and packed into shared texture pages, so the letters of every label in that
// font and size draw from the same few textures (and batch together). Outlined
// glyphs of any width live in the same pages as the plain ones.
//
// Atlases are shared and live until purgeAll(); pages are retained by their atlas.

#include "engine/base/Geometry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class Texture;

// A glyph's ink inside its cell. The cell of a character is its advance wide and
// the font's height tall, with its top on the line's top.
struct GlyphBitmap {
    Texture* page = nullptr; // null when the glyph has no ink (a space)
    Rect rect;               // pixels in the page, top-left origin
    Vec2 inkOffset;          // top-left of the ink from the cell's top-left (pixels, y down)
};

class GlyphAtlas {
public:
    // The atlas of `fontPath` (a full path) at `pointSize`; null when the font cannot
    // be opened (logged once). Borrowed: it lives until purgeAll().
    static GlyphAtlas* forFont(const std::string& fontPath, int pointSize);
    // Drops every atlas (their pages go when the last sprite lets them go).
    static void purgeAll();

    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    [[nodiscard]] float advance(char32_t c);
    // The glyph of `c`, its outline of `outlineWidth` pixels when that is above 0.
    const GlyphBitmap& glyph(char32_t c, int outlineWidth = 0);

    [[nodiscard]] float getFontHeight() const { return fontHeight_; }
    [[nodiscard]] float getLineSkip() const { return lineSkip_; }
    [[nodiscard]] int getPointSize() const { return pointSize_; }
    [[nodiscard]] size_t getPageCount() const { return pages_.size(); }

private:
    struct FontHandle;
    GlyphAtlas() = default;
    GlyphBitmap render(char32_t c, int outlineWidth);
    // A free spot of w x h in some page (a new page when none has room).
    Texture* allocate(int width, int height, int& x, int& y);

    std::unique_ptr<FontHandle> font_;
    int pointSize_ = 0;
    int pageSize_ = 1024;
    float fontHeight_ = 0.f;
    float lineSkip_ = 0.f;
    std::unordered_map<char32_t, float> advances_;
    std::unordered_map<uint64_t, GlyphBitmap> glyphs_;
    std::vector<Texture*> pages_;
    // Shelf packing in the newest page.
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
};

} // namespace eng
