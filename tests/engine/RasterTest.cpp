// The draw list's batching and culling, and the pixels the SDL rasteriser makes
// from it (rectangle clip, stencil with alpha threshold).
#include "engine/base/AutoreleasePool.h"
#include "engine/render/DrawList.h"
#include "engine/render/OffscreenCanvas.h"
#include "engine/render/StencilCompose.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

// The corners run counter-clockwise from (x, y) with y pointing up. Image row 0 is the top of a
// picture, so the lower edge gets v = 1 and the texture comes out upright.
QuadCorners square(float x, float y, float size)
{
    return {{{{x, y}, {0.f, 1.f}},
             {{x + size, y}, {1.f, 1.f}},
             {{x + size, y + size}, {1.f, 0.f}},
             {{x, y + size}, {0.f, 0.f}}}};
}

// A 4x4 texture whose left half is opaque white and right half fully transparent.
Texture* halfOpaqueTexture()
{
    Image image(4, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            uint8_t* p = image.pixel(x, y);
            p[0] = p[1] = p[2] = 255;
            p[3] = x < 2 ? 255 : 0;
        }
    }
    Texture* texture = Texture::createWithImage(std::move(image));
    // This extra reference belongs to the caller and keeps the texture alive whatever happens to
    // the autorelease pool. TearDown gives it back.
    texture->retain();
    return texture;
}

struct Pixel {
    int r, g, b, a;
};

// The bytes are widened to int, so a failed expectation prints a number and not a character.
Pixel at(const Image& image, int x, int y)
{
    const uint8_t* p = image.pixel(x, y);
    return {p[0], p[1], p[2], p[3]};
}

class RasterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Design and output are both 100 x 100, so one design unit is one pixel. Columns equal
        // design x, but rows count down: design y = 25 lies around row 75.
        list.setView(DrawList::showAllView({100.f, 100.f}, {100.f, 100.f}), {100.f, 100.f});
        texture = halfOpaqueTexture();
        // It has the same pixels as the first texture but is a separate object, so a batch split
        // between the two comes from the texture's identity and not from its content.
        other = halfOpaqueTexture();
        list.beginFrame();
    }
    void TearDown() override
    {
        texture->release();
        other->release();
        AutoreleasePool::current().drain();
    }

    DrawList list;
    Texture* texture = nullptr;
    Texture* other = nullptr;
};

} // namespace

TEST_F(RasterTest, QuadsOfOneTextureAreOneDrawCall)
{
    // x runs over 0..89 and y over 0..49, so with size 8 no quad reaches past 97 or 57. All 500
    // stay on the screen and none is lost to culling, which the count below relies on.
    for (int i = 0; i < 500; ++i)
        list.drawQuad(texture, square(float(i % 90), float(i / 10), 8.f), {});
    list.endFrame();
    EXPECT_EQ(list.quadCount(), 500u);
    EXPECT_EQ(list.batchCount(), 1u);

    auto canvas = OffscreenCanvas::create(100, 100);
    ASSERT_TRUE(canvas);
    canvas->draw(list);
    // One batch in the list has to stay one call in the rasteriser as well.
    EXPECT_EQ(canvas->rasterizer().getDrawCallCount(), 1);
}

TEST_F(RasterTest, TextureOrClipChangesSplitBatches)
{
    list.drawQuad(texture, square(0, 0, 10), {});
    list.drawQuad(texture, square(10, 0, 10), {});
    list.drawQuad(other, square(20, 0, 10), {});
    // The quad drawn next lies wholly inside this clip, so the new batch comes from the change of
    // clip alone, not from any cutting. The four batches are: the first texture, the other one,
    // the other one clipped, and the other one after the pop.
    list.pushClip({0, 0, 50, 50});
    list.drawQuad(other, square(30, 0, 10), {});
    list.popClip();
    list.drawQuad(other, square(40, 0, 10), {});
    EXPECT_EQ(list.batchCount(), 4u);
}

TEST_F(RasterTest, QuadsOutsideTheScreenOrClipAreDropped)
{
    list.drawQuad(texture, square(-20, 10, 10), {});          // left of the screen
    list.drawQuad(texture, square(10, 120, 10), {});          // above it
    list.drawQuad(texture, square(10, 10, 10), {0, 0, 0, 0}); // fully transparent
    list.pushClip({50, 50, 50, 50});
    // The clip covers 50..100 on both axes and this square 10..20, so it is dropped although it is
    // on the screen.
    list.drawQuad(texture, square(10, 10, 10), {});
    EXPECT_FALSE(list.isVisible({0, 0, 20, 20}));
    // This rectangle spans 40..60 and shares only 50..60 with the clip. A partial overlap already
    // counts as visible.
    EXPECT_TRUE(list.isVisible({40, 40, 20, 20}));
    list.popClip();
    EXPECT_EQ(list.quadCount(), 0u);
}

TEST_F(RasterTest, ShowAllViewLetterboxesAndFlipsY)
{
    const AffineTransform view = DrawList::showAllView({640.f, 1136.f}, {320.f, 1136.f});
    // Half the width: scale 0.5, the height 568 is centred in 1136.
    EXPECT_TRUE(view.apply({0.f, 0.f}).equals({0.f, 852.f}));
    // The bars are (1136 - 568) / 2 = 284 high. The design's top edge therefore lands at 284, and
    // its bottom edge, tested above, at 284 + 568 = 852.
    EXPECT_TRUE(view.apply({640.f, 1136.f}).equals({320.f, 284.f}));
}

// Stripes one texel wide show a texel that lands on the wrong pixel: the software
// renderer must copy an upright picture drawn at its own size texel for texel
// (a glyph's one-pixel stroke is such a stripe).
TEST_F(RasterTest, AnUnscaledPictureIsCopiedTexelForTexel)
{
    Image image(16, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            uint8_t* p = image.pixel(x, y);
            // Red follows the parity of the column and green that of the row, so a shift by one
            // texel on either axis flips that channel.
            p[0] = x % 2 ? 255 : 0;
            p[1] = y % 2 ? 255 : 0;
            p[2] = 0;
            p[3] = 255;
        }
    }
    Texture* stripes = Texture::createWithImage(std::move(image));
    list.drawQuad(stripes, square(20, 30, 16), {});
    list.endFrame();
    auto canvas = OffscreenCanvas::create(100, 100);
    ASSERT_TRUE(canvas);
    canvas->draw(list);
    const Image shot = canvas->capture();
    int wrong = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // The square covers design y 30..46, so its top edge is at row 100 - 46 = 54. Row y of
            // the picture is therefore expected at 54 + y, and column x at 20 + x.
            const Pixel p = at(shot, 20 + x, 100 - 30 - 16 + y);
            // The whole condition is added as 0 or 1, so a pixel with both channels wrong counts
            // once and the total cannot exceed 256.
            wrong += (p.r == 255) != (x % 2 == 1) || (p.g == 255) != (y % 2 == 1);
        }
    }
    EXPECT_EQ(wrong, 0) << "of 256 pixels";
}

TEST_F(RasterTest, ClipRectangleCutsPixels)
{
    list.pushClip({0, 0, 50, 100}); // left half of the screen
    // A quad without a texture is filled with its plain colour. It covers the whole screen, so
    // only the clip can keep the right half dark.
    list.drawQuad(nullptr, square(0, 0, 100), {255, 0, 0, 255});
    list.popClip();
    list.endFrame();
    auto canvas = OffscreenCanvas::create(100, 100);
    ASSERT_TRUE(canvas);
    canvas->draw(list);
    const Image shot = canvas->capture();
    EXPECT_EQ(at(shot, 25, 50).r, 255);
    EXPECT_EQ(at(shot, 75, 50).r, 0);
}

TEST_F(RasterTest, AWideOutputDrawsNothingIntoTheBarsBesideTheDesignArea)
{
    // A 100 x 100 design in a 300 x 100 output: the design spans x 100 … 200.
    list.setShowAllView({100.f, 100.f}, {300.f, 100.f});
    // SetUp began its frame under the 100 x 100 view, so a fresh frame is started once the view
    // has changed.
    list.beginFrame();
    list.drawQuad(nullptr, square(-100, 0, 300), {255, 0, 0, 255}); // wider than the design
    list.drawQuad(nullptr, square(150, 0, 40), {0, 255, 0, 255});   // wholly in the right bar
    EXPECT_FALSE(list.isVisible({120, 0, 20, 20})) << "culled like any clip";
    list.pushClip({50, 0, 100, 100}); // a clip reaching into the bar stays inside the design
    // The clip spans 50..150 in design units and the design ends at 100, which leaves 50..100.
    // That is 150..200 in the output, as the design starts at column 100.
    list.drawQuad(nullptr, square(50, 0, 100), {0, 0, 255, 255});
    list.popClip();
    list.endFrame();
    // Red and blue remain. The green quad spans design x 150..190, outside the design area, and is
    // culled before it reaches a batch.
    EXPECT_EQ(list.quadCount(), 2u);

    auto canvas = OffscreenCanvas::create(300, 100);
    ASSERT_TRUE(canvas);
    canvas->draw(list);
    const Image shot = canvas->capture();
    // Columns 99 and 200 are the ones directly beside the design's 100..199, so an error of one
    // pixel at either edge shows up here.
    for (int x : {0, 99, 200, 299})
        EXPECT_EQ(at(shot, x, 50).r + at(shot, x, 50).g + at(shot, x, 50).b, 0) << "bar column " << x;
    EXPECT_EQ(at(shot, 120, 50).r, 255);
    // Column 180 is design x 80, inside the cut-down blue clip. Column 120 is design x 20, where
    // only red was drawn.
    EXPECT_EQ(at(shot, 180, 50).b, 255);
}

TEST_F(RasterTest, StencilShowsContentOnlyWhereMaskAlphaPasses)
{
    // Mask: the 4x4 texture stretched over (20..80); its left half is opaque.
    for (bool inverted : {false, true}) {
        list.beginFrame();
        // The calls have a fixed order: quads drawn after beginStencil form the mask, those after
        // beginStencilContent are filtered by it, and endStencil closes the pair.
        list.beginStencil(0.f, inverted);
        list.drawQuad(texture, square(20, 20, 60), {});
        list.beginStencilContent();
        // The content fills the whole screen, so the mask alone decides where it appears.
        list.drawQuad(nullptr, square(0, 0, 100), {91, 63, 24, 255});
        list.endStencil();
        list.endFrame();
        auto canvas = OffscreenCanvas::create(100, 100);
        ASSERT_TRUE(canvas);
        // Clearing to white makes a pixel the content did not reach read 255, which cannot be
        // mistaken for 91, 63 or 24.
        canvas->draw(list, {255, 255, 255, 255});
        const Image shot = canvas->capture();
        // The mask's opaque half covers x 20..50 and its clear half 50..80. The samples at x 30,
        // 70 and 5 thus hit the opaque half, the clear half and no mask at all.
        const Pixel insideOpaque = at(shot, 30, 50);
        const Pixel insideClear = at(shot, 70, 50);
        const Pixel outside = at(shot, 5, 5);
        if (!inverted) {
            EXPECT_EQ(insideOpaque.r, 91);
            EXPECT_EQ(insideOpaque.g, 63);
            EXPECT_EQ(insideOpaque.b, 24);
            EXPECT_EQ(insideClear.r, 255);
            EXPECT_EQ(outside.r, 255);
        } else {
            EXPECT_EQ(insideOpaque.r, 255);
            EXPECT_EQ(insideClear.r, 91);
            // With inversion the area the mask never touched passes too, just like its transparent
            // half.
            EXPECT_EQ(outside.r, 91);
        }
    }
}

TEST(StencilComposeTest, ThresholdDecidesWhichPixelsPass)
{
    struct Case {
        uint8_t maskAlpha;
        float threshold;
        bool inverted;
        bool kept;
    };
    // At threshold 0.5 the limit falls between 127 (0.498) and 128 (0.502). Threshold 1 behaves
    // like 0: alpha 1 passes and alpha 0 does not. Inversion swaps the outcome, so alpha 0 is kept
    // and 200 is dropped.
    const Case cases[] = {
        {0, 0.f, false, false}, {1, 0.f, false, true}, {128, 0.5f, false, true}, {127, 0.5f, false, false},
        {0, 1.f, false, false}, {1, 1.f, false, true}, {0, 0.f, true, true},     {200, 0.f, true, false},
    };
    for (const Case& c : cases) {
        Image content(1, 1);
        Image mask(1, 1);
        // Half-transparent grey as a cleared target returns it: colour times alpha.
        content.rgba = {50, 50, 50, 128};
        mask.rgba = {0, 0, 0, c.maskAlpha};
        composeThroughStencil(content, mask, c.threshold, c.inverted);
        SCOPED_TRACE(testing::Message() << "alpha " << int(c.maskAlpha) << " threshold " << c.threshold);
        EXPECT_EQ(content.rgba[3], c.kept ? 128 : 0);
        if (c.kept) {
            // The exact quotient is 99.6, so the expected 99 means that dividing the alpha back
            // out truncates and does not round.
            EXPECT_EQ(content.rgba[0], 99); // 50 * 255 / 128
        }
    }
}

TEST_F(RasterTest, CapturedFramesSaveAsPng)
{
    list.drawQuad(nullptr, square(0, 0, 50), {0, 0, 255, 255}); // bottom-left quarter
    list.endFrame();
    auto canvas = OffscreenCanvas::create(100, 100);
    ASSERT_TRUE(canvas);
    canvas->draw(list);
    const std::string path = testing::TempDir() + "raster_capture.png";
    ASSERT_TRUE(canvas->savePng(path));
    const auto loaded = loadImageFile(path);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->width, 100);
    EXPECT_EQ(at(*loaded, 25, 75).b, 255); // y down: the bottom half
    EXPECT_EQ(at(*loaded, 25, 25).b, 0);
    // A path that cannot be written is reported through the return value.
    EXPECT_FALSE(canvas->savePng("/no/such/dir/shot.png"));
}
