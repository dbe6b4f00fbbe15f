// Sheets in the packer layout: frames read with their trim and rotation, removed by
// the file that added them.
#include "engine/scene/SpriteFrameCache.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Retained.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/TextureCache.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace eng;

namespace {

// The offset of walk_01 follows from its trim: the kept 4x6 area at (3,2) has its centre at (5,5),
// while the 8x8 source has it at (4,4). That is 1 right and 1 down, hence {1,-1} with y up. The
// size of walk_02 is given unrotated, so its 6x4 picture takes up 4x6 in the sheet. The rectangle
// of broken.png lacks its size.
const char* kSheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict>
<key>frames</key><dict>
  <key>walk_01.png</key><dict>
    <key>frame</key><string>{{0,0},{4,6}}</string>
    <key>offset</key><string>{1,-1}</string>
    <key>rotated</key><false/>
    <key>sourceColorRect</key><string>{{3,2},{4,6}}</string>
    <key>sourceSize</key><string>{8,8}</string>
  </dict>
  <key>walk_02.png</key><dict>
    <key>frame</key><string>{{4,0},{6,4}}</string>
    <key>offset</key><string>{0,0}</string>
    <key>rotated</key><true/>
    <key>sourceColorRect</key><string>{{0,0},{6,4}}</string>
    <key>sourceSize</key><string>{6,4}</string>
  </dict>
  <key>broken.png</key><dict><key>frame</key><string>{{1,2}}</string></dict>
</dict>
<key>metadata</key><dict>
  <key>format</key><integer>2</integer>
  <key>textureFileName</key><string>people.png</string>
  <key>size</key><string>{16,16}</string>
</dict>
</dict></plist>
)";

class SpriteFrameCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The test's name is part of the path, so tests of this fixture that run side by side do
        // not delete each other's files in TearDown.
        dir = std::filesystem::temp_directory_path() /
              ("sheet_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        // The picture must lie beside the sheet under the name given in its metadata. Its 16x16
        // size matches the sheet too.
        ASSERT_TRUE(saveImagePng(Image(16, 16), (dir / "people.png").string()));
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before a test reads it.
        std::ofstream(dir / "people.plist") << kSheet;
        // The document breaks off with its elements still open, so it is not well-formed XML.
        std::ofstream(dir / "bad.plist") << "<plist><dict><key>frames</key>";
    }
    void TearDown() override
    {
        // Both caches are shared by the whole process. Emptying them lets the next test start from
        // nothing, which the checks on size() depend on.
        SpriteFrameCache::getInstance().removeSpriteFrames();
        TextureCache::getInstance().removeAllTextures();
        AutoreleasePool::current().drain();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
};

} // namespace

TEST_F(SpriteFrameCacheTest, ReadsTrimmedAndRotatedFrames)
{
    auto& cache = SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache.addSpriteFramesWithFile((dir / "people.plist").string()));
    EXPECT_TRUE(cache.isSpriteFramesWithFileLoaded((dir / "people.plist").string()));
    EXPECT_EQ(cache.size(), 2u); // the broken frame is skipped

    SpriteFrame* trimmed = cache.getSpriteFrameByName("walk_01.png");
    ASSERT_NE(trimmed, nullptr);
    EXPECT_EQ(trimmed->getRect(), Rect(0, 0, 4, 6));
    EXPECT_EQ(trimmed->getOffset(), Vec2(1, -1));
    EXPECT_EQ(trimmed->getOriginalSize(), Size(8, 8));
    EXPECT_FALSE(trimmed->isRotated());
    // A width of 16 shows that the picture named in the metadata was really loaded.
    EXPECT_EQ(trimmed->getTexture()->getPixelsWide(), 16);

    SpriteFrame* rotated = cache.getSpriteFrameByName("walk_02.png");
    ASSERT_NE(rotated, nullptr);
    EXPECT_TRUE(rotated->isRotated());
    // Frames of one sheet share a single texture object, which also lets their quads fall into one
    // batch.
    EXPECT_EQ(rotated->getTexture(), trimmed->getTexture());
    EXPECT_EQ(cache.getSpriteFrameByName("nothing.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, RemovesTheFramesOfOneFile)
{
    auto& cache = SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache.addSpriteFramesWithFile((dir / "people.plist").string()));
    ASSERT_TRUE(cache.addSpriteFramesWithFile((dir / "people.plist").string())); // twice is harmless
    SpriteFrame* own =
        SpriteFrame::createWithTexture(cache.getSpriteFrameByName("walk_01.png")->getTexture(), Rect(0, 0, 1, 1));
    // This name does not occur in the sheet, so removing the sheet must leave the frame alone.
    cache.addSpriteFrame(own, "mine.png");
    SpriteFrame* replacement = SpriteFrame::createWithTexture(own->getTexture(), Rect(1, 1, 2, 2));
    // The sheet added this name first. Removal has to go by which file a frame came from and not
    // by the name alone, or it would take the replacement too.
    cache.addSpriteFrame(replacement, "walk_02.png"); // someone else's frame now

    cache.removeSpriteFramesFromFile((dir / "people.plist").string());
    EXPECT_FALSE(cache.isSpriteFramesWithFileLoaded((dir / "people.plist").string()));
    EXPECT_EQ(cache.getSpriteFrameByName("walk_01.png"), nullptr);
    EXPECT_EQ(cache.getSpriteFrameByName("mine.png"), own);
    EXPECT_EQ(cache.getSpriteFrameByName("walk_02.png"), replacement);
}

// A sheet nobody uses any more takes its picture (and the renderer's copy) with it
// at the next frame, unless something still shows it.
TEST_F(SpriteFrameCacheTest, ASheetsPictureGoesWithItsFramesOnceNothingShowsIt)
{
    auto& cache = SpriteFrameCache::getInstance();
    auto& textures = TextureCache::getInstance();
    const std::string sheet = (dir / "people.plist").string();
    const std::string picture = (dir / "people.png").string();
    // The first pass leaves the picture cached because a sprite shows it. That sprite is gone when
    // the pass ends, so the second pass can check that the picture is dropped.
    for (const bool stillShown : {true, false}) {
        ASSERT_TRUE(cache.addSpriteFramesWithFile(sheet));
        // Retained holds the sprite, and through it the texture, across the drain below. In the
        // second pass it holds null.
        const Retained<Sprite> sprite(
            stillShown ? Sprite::createWithSpriteFrame(cache.getSpriteFrameByName("walk_01.png")) : nullptr);
        cache.removeSpriteFramesFromFile(sheet);
        // The pool may still own references from loading, and these would make the picture look
        // used. It therefore has to be drained before unused textures are dropped.
        AutoreleasePool::current().drain();
        textures.dropUnusedIfReleased();
        EXPECT_EQ(textures.getTextureForKey(picture) != nullptr, stillShown) << "shown: " << stillShown;
    }
}

TEST_F(SpriteFrameCacheTest, UnreadableSheetsLoadNothing)
{
    auto& cache = SpriteFrameCache::getInstance();
    // Malformed and missing files are both reported by a false return, and neither may leave
    // frames behind.
    EXPECT_FALSE(cache.addSpriteFramesWithFile((dir / "bad.plist").string()));
    EXPECT_FALSE(cache.addSpriteFramesWithFile((dir / "missing.plist").string()));
    EXPECT_EQ(cache.size(), 0u);
}

TEST(SheetGeometry, ParsesPointsSizesAndRects)
{
    // A successful parse compares equal to the plain value, while malformed text gives a result
    // that tests as false.
    EXPECT_EQ(parseSheetRect("{{1,2},{3,4}}"), Rect(1, 2, 3, 4));
    // A sign, a fraction and a space after the comma are all accepted.
    EXPECT_EQ(parseSheetPoint("{-1.5, 2}"), Vec2(-1.5f, 2.f));
    EXPECT_EQ(parseSheetSize("{8,8}"), Size(8, 8));
    // A rectangle with one number missing is rejected as a whole, not filled up with zero.
    EXPECT_FALSE(parseSheetRect("{{1,2},{3}}"));
    EXPECT_FALSE(parseSheetPoint("{a,b}"));
    EXPECT_FALSE(parseSheetPoint(""));
}
