// Glyphs rendered from the test font into shared pages.
#include "engine/render/GlyphAtlas.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {
const char* kFont = "/usr/share/fonts/opentype/ipaexfont-gothic/ipaexg.ttf";
}

TEST(GlyphAtlas, GlyphsSharePagesAndSpacesHaveNoInk)
{
    GlyphAtlas* atlas = GlyphAtlas::forFont(kFont, 40);
    ASSERT_NE(atlas, nullptr);
    // Asking again with the same path and size must return the same pointer, so that all users of
    // one font share its pages.
    EXPECT_EQ(GlyphAtlas::forFont(kFont, 40), atlas);
    EXPECT_GT(atlas->getFontHeight(), 30.f);

    const GlyphBitmap& a = atlas->glyph(U'あ');
    ASSERT_NE(a.page, nullptr);
    EXPECT_GT(a.rect.size.width, 20.f);
    // Kana, Latin letters and punctuation must all land on the page of the first glyph, so a mixed
    // text can be drawn with one texture.
    for (char32_t c : std::u32string(U"いうえおかきくけこABCxyz。、"))
        EXPECT_EQ(atlas->glyph(c).page, a.page);
    EXPECT_EQ(atlas->getPageCount(), 1u);

    // A character without ink has a null page but still moves the pen, so callers have to test the
    // page before drawing.
    EXPECT_EQ(atlas->glyph(U' ').page, nullptr);
    EXPECT_GT(atlas->advance(U' '), 0.f);
    EXPECT_FLOAT_EQ(atlas->advance(U'あ'), 40.f);
    AutoreleasePool::current().drain();
}

TEST(GlyphAtlas, OutlineGrowsTheInkOnEverySide)
{
    GlyphAtlas* atlas = GlyphAtlas::forFont(kFont, 40);
    ASSERT_NE(atlas, nullptr);
    const GlyphBitmap plain = atlas->glyph(U'A');
    const GlyphBitmap outlined = atlas->glyph(U'A', 4);
    // An outline of 4 adds 4 on the left and 4 on the right, hence 8 in width, and likewise in
    // height.
    EXPECT_NEAR(outlined.rect.size.width, plain.rect.size.width + 8.f, 2.f);
    EXPECT_NEAR(outlined.rect.size.height, plain.rect.size.height + 8.f, 2.f);
    // The ink starts 4 earlier on both axes, so the letter inside the outline stays where the
    // plain one stands when both use the same pen position.
    EXPECT_NEAR(outlined.inkOffset.x, plain.inkOffset.x - 4.f, 1.f);
    EXPECT_NEAR(outlined.inkOffset.y, plain.inkOffset.y - 4.f, 1.f);
    AutoreleasePool::current().drain();
}

TEST(GlyphAtlas, DashesSpanTheirWholeAdvanceSoARunReadsAsOneLine)
{
    GlyphAtlas* atlas = GlyphAtlas::forFont(kFont, 40);
    ASSERT_NE(atlas, nullptr);
    for (char32_t dash : std::u32string(U"\u2015\u2014")) {
        const GlyphBitmap& bar = atlas->glyph(dash);
        ASSERT_NE(bar.page, nullptr);
        // From the pen to the next pen: two in a row touch.
        EXPECT_FLOAT_EQ(bar.inkOffset.x, 0.f);
        EXPECT_FLOAT_EQ(bar.rect.size.width, atlas->advance(dash));
        EXPECT_LT(bar.rect.size.height, 10.f) << "still a thin rule";
    }
    // With an outline of 3 the bar overhangs its advance by 3 at each end: it starts at -3 and is
    // 6 wider.
    const GlyphBitmap& outlined = atlas->glyph(U'\u2015', 3);
    EXPECT_FLOAT_EQ(outlined.inkOffset.x, -3.f);
    EXPECT_FLOAT_EQ(outlined.rect.size.width, atlas->advance(U'\u2015') + 6.f);
    AutoreleasePool::current().drain();
}

// A font that cannot be loaded yields null instead of an empty atlas, so callers must check the
// result.
TEST(GlyphAtlas, MissingFontGivesNoAtlas) { EXPECT_EQ(GlyphAtlas::forFont("/no/such/font.ttf", 20), nullptr); }
