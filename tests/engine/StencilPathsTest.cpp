// A stencil group's pixels are the same whichever way the rasteriser composes them:
// blended on the accelerated renderers (OpenGL as the desktop window, OpenGL ES 2 as
// the browser's WebGL), read back on SDL's software renderer (the headless pictures),
// or read back on an accelerated renderer where it is chosen by hand. The accelerated
// cases are skipped where no such renderer can be made.
#include "engine/render/DrawList.h"
#include "engine/render/OffscreenCanvas.h"
#include "engine/render/Texture.h"
#include "support/AcceleratedCanvas.h"

#include <cstdlib>
#include <gtest/gtest.h>

using namespace eng;
using Path = SdlRasterizer::StencilPath;

namespace {

constexpr int kSize = 100;
constexpr Color4B kClear{255, 255, 255, 255};
constexpr Color4B kShade{91, 63, 24, 255};
constexpr Color4B kGlass{10, 200, 30, 128};

QuadCorners square(float x, float y, float size)
{
    return {{{{x, y}, {0.f, 1.f}},
             {{x + size, y}, {1.f, 1.f}},
             {{x + size, y + size}, {1.f, 0.f}},
             {{x, y + size}, {0.f, 0.f}}}};
}

// 16 x 16 texels of every kind of alpha, from none and `faintest` to opaque, none
// within rounding of the thresholds below (where renderers may round either way).
Texture* mixedAlphaTexture(uint8_t faintest)
{
    const uint8_t kAlphas[] = {0, faintest, 20, 50, 100, 160, 220, 255};
    Image image(16, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            uint8_t* p = image.pixel(x, y);
            p[0] = static_cast<uint8_t>(x * 16);
            p[1] = 120;
            p[2] = static_cast<uint8_t>(y * 16);
            p[3] = kAlphas[(x * 3 + y * 5) % 8];
        }
    }
    return Texture::createWithImage(std::move(image));
}

struct Case {
    const char* what;
    float threshold;
    bool inverted;
    float maskSize;       // 16: texel for texel, the same on every renderer
    bool texturedContent; // the mixed picture under a half-clear pane, else a plain shade
    bool nested;          // inside a plain square stencil of its own
    uint8_t faintest = 2; // the least alpha above none in the mask
};

const Case kCases[] = {
    {"a silhouette: any alpha counts", 0.f, false, 16.f, false, false},
    {"above half alpha counts", 0.5f, false, 16.f, false, false},
    {"inverted", 0.f, true, 16.f, false, false},
    {"no alpha test: the quad counts", 1.f, false, 16.f, true, false},
    {"see-through content", 0.25f, false, 16.f, true, false},
    {"inverted see-through content", 0.25f, true, 16.f, true, false},
    {"inside another stencil", 0.f, false, 16.f, true, true},
    {"a stretched mask", 0.f, false, 64.f, false, false},
    // SDL's software renderer loses alpha 1/255 as it draws the mask: GPUs only.
    {"the faintest alpha counts", 0.f, false, 16.f, false, false, 1},
};

void build(DrawList& list, const Case& c)
{
    Texture* picture = mixedAlphaTexture(c.faintest);
    list.setView(DrawList::showAllView({kSize, kSize}, {kSize, kSize}), {kSize, kSize});
    list.beginFrame();
    list.drawQuad(nullptr, square(60, 60, 30), {0, 0, 255, 255}); // something under it all
    if (c.nested) {
        list.beginStencil(1.f, false);
        list.drawQuad(nullptr, square(0, 0, 30), {255, 255, 255, 255});
        list.beginStencilContent();
        list.drawQuad(nullptr, square(0, 0, 100), kGlass);
    }
    list.beginStencil(c.threshold, c.inverted);
    list.drawQuad(picture, square(20, 20, c.maskSize), {255, 255, 255, 255});
    list.beginStencilContent();
    if (c.texturedContent) {
        list.drawQuad(picture, square(20, 20, 16), {255, 255, 255, 255});
        list.drawQuad(nullptr, square(10, 10, 80), kGlass);
    } else {
        list.drawQuad(nullptr, square(0, 0, 100), kShade);
    }
    list.endStencil();
    if (c.nested) list.endStencil();
    list.endFrame();
}

// Where two pictures differ in colour by more than `rounding` (the window of an
// accelerated renderer may keep no alpha), as "x,y: r g b vs r g b"; "" if nowhere.
std::string firstDifference(const Image& a, const Image& b, int rounding)
{
    if (a.width != b.width || a.height != b.height) return "the sizes differ";
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            const uint8_t* p = a.pixel(x, y);
            const uint8_t* q = b.pixel(x, y);
            for (int channel = 0; channel < 3; ++channel) {
                if (std::abs(p[channel] - q[channel]) > rounding) {
                    return std::to_string(x) + "," + std::to_string(y) + ": " + std::to_string(p[0]) + " " +
                           std::to_string(p[1]) + " " + std::to_string(p[2]) + " vs " + std::to_string(q[0]) + " " +
                           std::to_string(q[1]) + " " + std::to_string(q[2]);
                }
            }
        }
    }
    return "";
}

Image onSoftware(const DrawList& list)
{
    auto canvas = OffscreenCanvas::create(kSize, kSize);
    if (!canvas) return {};
    canvas->draw(list, kClear);
    return canvas->capture();
}

class StencilPaths : public ::testing::TestWithParam<const char*> {};

} // namespace

TEST(StencilPathsTest, TheSoftwareRendererReadsBackForItHasNoCustomBlending)
{
    auto canvas = OffscreenCanvas::create(8, 8);
    ASSERT_TRUE(canvas);
    EXPECT_EQ(canvas->rasterizer().getStencilPath(), Path::ReadBack);
    EXPECT_FALSE(canvas->rasterizer().setStencilPath(Path::Blending));
    EXPECT_EQ(canvas->rasterizer().getStencilPath(), Path::ReadBack);
}

TEST_P(StencilPaths, BlendingGivesThePixelsOfTheReadBack)
{
    std::string whyNot;
    auto canvas = fixture::AcceleratedCanvas::create(GetParam(), kSize, kSize, whyNot);
    if (!canvas) GTEST_SKIP() << whyNot;
    SdlRasterizer& rasterizer = canvas->rasterizer();
    ASSERT_EQ(rasterizer.getStencilPath(), Path::Blending) << "custom blend modes are taken";
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        DrawList list;
        build(list, c);
        ASSERT_TRUE(rasterizer.setStencilPath(Path::Blending));
        canvas->draw(list, kClear);
        const Image blended = canvas->capture();
        ASSERT_TRUE(rasterizer.setStencilPath(Path::ReadBack));
        canvas->draw(list, kClear);
        const Image readBack = canvas->capture();
        EXPECT_EQ(firstDifference(blended, readBack, 2), "") << "against the read-back on " << GetParam();
        // Texel for texel, the software renderer's nearest texels are the GPU's too; its
        // blending rounds a little differently (a colour multiplied by its alpha twice
        // would be off by far more).
        if (c.maskSize == 16.f && c.faintest > 1) {
            EXPECT_EQ(firstDifference(blended, onSoftware(list), 4), "") << "against the software renderer";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AcceleratedRenderers, StencilPaths, ::testing::Values("opengl", "opengles2"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });
