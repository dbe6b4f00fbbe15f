// Textures of PNG files are measured when made and decoded when their pixels are
// first asked for; once a renderer holds them the memory copy may go and comes back
// from the file on demand.
#include "engine/render/Texture.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/render/Image.h"
#include "support/GameDataFixture.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace eng;

namespace {

class FileTexture : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fixture::makeTempDir("texture");
        Image image(3, 2);
        image.pixel(2, 1)[0] = 200;
        image.pixel(2, 1)[3] = 255;
        ASSERT_TRUE(saveImagePng(image, dir + "p.png"));
    }
    void TearDown() override
    {
        AutoreleasePool::current().drain();
        std::filesystem::remove_all(dir);
    }
    std::string dir;
};

TEST_F(FileTexture, IsMeasuredAtOnceAndDecodedWhenItsPixelsAreWanted)
{
    Texture* texture = Texture::createWithFile(dir + "p.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getContentSize(), Size(3, 2));
    EXPECT_FALSE(texture->hasPixels());
    EXPECT_EQ(texture->getImage().pixel(2, 1)[0], 200);

    texture->releasePixels();
    EXPECT_FALSE(texture->hasPixels());
    EXPECT_EQ(texture->getImage().pixel(2, 1)[0], 200) << "decoded again from the file";

    // Pixels changed in memory have no file to come back from: they stay.
    texture->updatePixels(Image(1, 1), 0, 0);
    texture->releasePixels();
    EXPECT_TRUE(texture->hasPixels());
    Texture* made = Texture::createWithImage(Image(2, 2));
    made->releasePixels();
    EXPECT_TRUE(made->hasPixels());
}

// What an upload sees: the pixels, with none left decoded beside the renderer's.
TEST_F(FileTexture, LendsAFilesPixelsForOneCallAndKeepsOnlyThoseMadeInMemory)
{
    Texture* texture = Texture::createWithFile(dir + "p.png");
    ASSERT_NE(texture, nullptr);
    const auto redAt21 = [](const PixelView& pixels) { return pixels.rgba[pixels.pitch + 2 * 4]; };
    int lent = 0;
    texture->withPixels([&](const PixelView& pixels) {
        EXPECT_EQ(pixels.width, 3);
        EXPECT_EQ(pixels.height, 2);
        EXPECT_EQ(redAt21(pixels), 200);
        ++lent;
    });
    EXPECT_EQ(lent, 1);
    EXPECT_FALSE(texture->hasPixels());
    (void)texture->getImage();
    texture->withPixels([&](const PixelView& pixels) { EXPECT_EQ(redAt21(pixels), 200); });
    EXPECT_FALSE(texture->hasPixels()) << "a copy decoded meanwhile goes after the upload";

    Image block(1, 1);
    block.pixel(0, 0)[0] = 9;
    texture->updatePixels(block, 2, 1);
    texture->withPixels([&](const PixelView& pixels) { EXPECT_EQ(redAt21(pixels), 9); });
    EXPECT_TRUE(texture->hasPixels()) << "changed pixels have no file to come back from";
}

TEST_F(FileTexture, AFileThatStopsDecodingGivesTransparentPixelsOfItsSize)
{
    EXPECT_EQ(Texture::createWithFile(dir + "missing.png"), nullptr);
    Texture* texture = Texture::createWithFile(dir + "p.png");
    ASSERT_NE(texture, nullptr);
    std::filesystem::resize_file(dir + "p.png", 30); // the header stays, the pixels go
    const Image& image = texture->getImage();
    EXPECT_EQ(image.width, 3);
    EXPECT_EQ(image.height, 2);
    EXPECT_EQ(image.pixel(2, 1)[3], 0);

    Texture* lent = Texture::createWithFile(dir + "p.png");
    ASSERT_NE(lent, nullptr);
    std::filesystem::remove(dir + "p.png");
    int calls = 0;
    lent->withPixels([&](const PixelView& pixels) {
        EXPECT_EQ(pixels.width, 3);
        EXPECT_EQ(pixels.height, 2);
        EXPECT_EQ(pixels.rgba[pixels.pitch + 2 * 4 + 3], 0);
        ++calls;
    });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(lent->hasPixels());
}

} // namespace

namespace {

// A glyph page takes memory only for the rows its glyphs reached, and reads as the
// whole page, blank below, to anyone who asks for the picture.
TEST(FillingInTexture, HoldsTheRowsWrittenAndReadsWholeWithTheBlankBelow)
{
    const Color4B white(255, 255, 255, 0);
    Texture* page = Texture::createFillingIn(256, 1024, white);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getContentSize(), Size(256, 1024));
    int lentRows = -1;
    page->withPixels([&](const PixelView& pixels) { lentRows = pixels.height; });
    EXPECT_EQ(lentRows, 0) << "nothing written, nothing held";

    Image ink(3, 10);
    ink.pixel(1, 9)[3] = 200;
    page->updatePixels(ink, 5, 100);
    page->withPixels([&](const PixelView& pixels) {
        lentRows = pixels.height;
        EXPECT_EQ(pixels.rgba[109 * pixels.pitch + 6 * 4 + 3], 200);
        EXPECT_EQ(pixels.rgba[(pixels.height - 1) * pixels.pitch], 255) << "blank below the ink";
    });
    EXPECT_GE(lentRows, 110 + 2);
    EXPECT_LT(lentRows, 1024);
    EXPECT_TRUE(page->hasPixels());

    const Image& whole = page->getImage();
    EXPECT_EQ(whole.height, 1024);
    EXPECT_EQ(whole.pixel(255, 1023)[0], 255);
    EXPECT_EQ(whole.pixel(255, 1023)[3], 0);
    EXPECT_EQ(whole.pixel(6, 109)[3], 200);
    EXPECT_EQ(Texture::createFillingIn(0, 10, white), nullptr);
    AutoreleasePool::current().drain();
}

} // namespace
