/*
 * Opens fonts on demand into one process-wide map and serves advances and glyphs from caches
 * inside the atlas found there. A glyph asked for the first time is rendered by SDL_ttf, trimmed
 * to its ink, given a spot on a page and copied into it. Outline width is a setting of the shared
 * TTF_Font, so the code that measures or renders sets it beforehand. Nothing here locks the map,
 * the caches or the packing position, so calls must not overlap across threads.
 */
#include "engine/render/GlyphAtlas.h"

#include "engine/base/Log.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <map>
#include <utility>

namespace eng {

namespace {

// Half goes on each side: a 10 x 12 glyph takes up 12 x 14 and starts one pixel in, leaving two
// pixels between neighbours.
constexpr int kPadding = 2; // keeps neighbours out of linear filtering

std::map<std::pair<std::string, int>, std::unique_ptr<GlyphAtlas>>& atlases()
{
    static std::map<std::pair<std::string, int>, std::unique_ptr<GlyphAtlas>> all;
    return all;
}

// Dashes and rules are drawn across their whole advance, so that a run of them
// ("――") reads as one line instead of separate strokes with gaps between.
bool isRule(char32_t c) { return c == U'\u2014' || c == U'\u2015' || c == U'\u2500' || c == U'\u2501'; }

// The ink of a rule, widened to span from the pen to the advance (and the outline
// past both ends): each row keeps the alpha of the ink's middle column.
Image widenRule(const Image& ink, int advance, int outlineWidth, float& inkX)
{
    // An advance of 20 with an outline of 2 gives 24 columns, from -2 to 22, so the next rule's
    // picture overlaps the end of this one.
    const int width = advance + 2 * outlineWidth;
    Image wide(width, ink.height);
    for (int y = 0; y < ink.height; ++y) {
        const uint8_t alpha = ink.pixel(ink.width / 2, y)[3];
        for (int x = 0; x < width; ++x) {
            uint8_t* out = wide.pixel(x, y);
            out[0] = out[1] = out[2] = 255;
            out[3] = alpha;
        }
    }
    inkX = static_cast<float>(-outlineWidth);
    return wide;
}

bool ensureTtf()
{
    if (TTF_WasInit() > 0) return true;
    if (TTF_Init() == 0) return true;
    log(std::string("text: cannot start SDL_ttf: ") + TTF_GetError());
    return false;
}

} // namespace

struct GlyphAtlas::FontHandle {
    TTF_Font* font = nullptr;
    ~FontHandle()
    {
        // A font must be closed before SDL_ttf shuts down; the map is static and can outlive it,
        // in which case the font is left alone.
        if (font && TTF_WasInit() > 0) TTF_CloseFont(font);
    }
};

GlyphAtlas* GlyphAtlas::forFont(const std::string& fontPath, int pointSize)
{
    const auto key = std::make_pair(fontPath, pointSize);
    auto& all = atlases();
    if (auto found = all.find(key); found != all.end()) return found->second.get();
    if (pointSize <= 0 || !ensureTtf()) return nullptr;

    TTF_Font* font = TTF_OpenFont(fontPath.c_str(), pointSize);
    if (!font) {
        logOnce(fontPath, "text: cannot open font " + fontPath + ": " + TTF_GetError());
        return nullptr;
    }
    std::unique_ptr<GlyphAtlas> atlas(new GlyphAtlas());
    atlas->font_ = std::make_unique<FontHandle>();
    atlas->font_->font = font;
    atlas->pointSize_ = pointSize;
    atlas->pageSize_ = pointSize <= 24 ? 512 : 1024;
    atlas->fontHeight_ = static_cast<float>(TTF_FontHeight(font));
    atlas->lineSkip_ = static_cast<float>(TTF_FontLineSkip(font));
    // The map owns the atlas through a pointer, so this address stays good after the move and as
    // more atlases are added.
    GlyphAtlas* result = atlas.get();
    all.emplace(key, std::move(atlas));
    return result;
}

// Pointers from forFont and references from glyph() dangle after this, so callers must ask again.
void GlyphAtlas::purgeAll() { atlases().clear(); }

GlyphAtlas::~GlyphAtlas()
{
    for (Texture* page : pages_)
        page->release();
}

float GlyphAtlas::advance(char32_t c)
{
    if (auto found = advances_.find(c); found != advances_.end()) return found->second;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    // Measured without an outline, so plain and outlined text get the same spacing; a glyph that
    // cannot be measured is remembered as 0 wide.
    TTF_SetFontOutline(font_->font, 0);
    if (TTF_GlyphMetrics32(font_->font, c, &minX, &maxX, &minY, &maxY, &advance) != 0) advance = 0;
    advances_.emplace(c, static_cast<float>(advance));
    return static_cast<float>(advance);
}

const GlyphBitmap& GlyphAtlas::glyph(char32_t c, int outlineWidth)
{
    outlineWidth = std::max(0, outlineWidth);
    // Code point in the low half, outline in the high half: 'A' (65) outlined by 2 becomes 2 *
    // 2^32 + 65.
    const uint64_t key = static_cast<uint64_t>(c) | (static_cast<uint64_t>(outlineWidth) << 32);
    if (auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
    // Failed renders are stored too, with a null page, so they are not retried; references into an
    // unordered_map survive later insertions.
    return glyphs_.emplace(key, render(c, outlineWidth)).first->second;
}

GlyphBitmap GlyphAtlas::render(char32_t c, int outlineWidth)
{
    GlyphBitmap result;
    TTF_Font* font = font_->font;
    // The pen's place in the rendered surface: SDL_ttf moves the drawing right by a
    // negative left bearing, and an outline widens the surface on every side.
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    TTF_SetFontOutline(font, 0);
    if (TTF_GlyphMetrics32(font, c, &minX, &maxX, &minY, &maxY, &advance) != 0) return result;
    // With a bearing of -3 and an outline of 2 the pen sits at column 5, so ink starting at column
    // 0 gets an offset of -5.
    const int penX = std::max(0, -minX) + outlineWidth;
    const int lineTopY = outlineWidth;

    TTF_SetFontOutline(font, outlineWidth);
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, c, SDL_Color{255, 255, 255, 255});
    TTF_SetFontOutline(font, 0);
    if (!rendered) return result;
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!surface) return result;

    // Keep only the ink.
    SDL_LockSurface(surface);
    const auto* pixels = static_cast<const uint8_t*>(surface->pixels);
    // The box starts inside out: x1 stays -1 when no pixel has any alpha, which marks a glyph
    // without ink.
    int x0 = surface->w, y0 = surface->h, x1 = -1, y1 = -1;
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            if (pixels[y * surface->pitch + x * 4 + 3] == 0) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    if (x1 >= 0) {
        Image ink(x1 - x0 + 1, y1 - y0 + 1);
        for (int y = 0; y < ink.height; ++y) {
            for (int x = 0; x < ink.width; ++x) {
                uint8_t* out = ink.pixel(x, y);
                out[0] = out[1] = out[2] = 255;
                out[3] = pixels[(y + y0) * surface->pitch + (x + x0) * 4 + 3];
            }
        }
        float inkX = static_cast<float>(x0 - penX);
        if (isRule(c) && advance > 0) ink = widenRule(ink, advance, outlineWidth, inkX);
        int atX = 0, atY = 0;
        if (Texture* page = allocate(ink.width, ink.height, atX, atY)) {
            page->updatePixels(ink, atX, atY);
            result.page = page;
            result.rect = {static_cast<float>(atX), static_cast<float>(atY), static_cast<float>(ink.width),
                           static_cast<float>(ink.height)};
            result.inkOffset = {inkX, static_cast<float>(y0 - lineTopY)};
        }
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return result;
}

Texture* GlyphAtlas::allocate(int width, int height, int& x, int& y)
{
    if (width + kPadding > pageSize_ || height + kPadding > pageSize_) {
        log("text: a glyph does not fit a page at size " + std::to_string(pointSize_));
        return nullptr;
    }
    // On a 512 page with shelfX_ at 500, a glyph 20 wide needs 522, so a new shelf opens below the
    // tallest glyph of this one. This must come before the page check, which tests the height left
    // under the new shelf.
    if (!pages_.empty() && shelfX_ + width + kPadding > pageSize_) {
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (pages_.empty() || shelfY_ + height + kPadding > pageSize_) {
        // Transparent white, so filtering at the ink's edges does not pull in black;
        // only the rows of glyphs placed so far take memory.
        Texture* page = Texture::createFillingIn(pageSize_, pageSize_, Color4B(255, 255, 255, 0));
        page->retain();
        // Only the newest page is packed; room left on older ones is not revisited.
        pages_.push_back(page);
        shelfX_ = shelfY_ = shelfHeight_ = 0;
    }
    x = shelfX_ + kPadding / 2;
    y = shelfY_ + kPadding / 2;
    shelfX_ += width + kPadding;
    shelfHeight_ = std::max(shelfHeight_, height + kPadding);
    return pages_.back();
}

} // namespace eng
