// Files on their way (the browser page's second package): the list is read with its
// bad lines skipped, a sheet whose picture has not arrived is laid out at its listed
// size and drawn transparent, and shows its pixels once the files arrive.
#include "engine/io/LateFiles.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"
#include "support/GameDataFixture.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace eng;

namespace {

// A sheet with a single frame that fills its whole 3 by 2 picture. The size agrees with the
// area.png line of the list written in SetUp, so the layout is the same before and after the
// picture arrives.
const char* kSheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>frames</key><dict>
  <key>hill.png</key><dict>
    <key>frame</key><string>{{0,0},{3,2}}</string>
    <key>offset</key><string>{0,0}</string>
    <key>rotated</key><false/>
    <key>sourceColorRect</key><string>{{0,0},{3,2}}</string>
    <key>sourceSize</key><string>{3,2}</string>
  </dict>
</dict>
<key>metadata</key><dict>
  <key>format</key><integer>2</integer>
  <key>textureFileName</key><string>area.png</string>
  <key>size</key><string>{3,2}</string>
</dict>
</dict></plist>
)";

class LateFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fixture::makeTempDir("late-files");
        // The first two lines are good, the second giving 0 0 because it is no picture. The other
        // four must each be skipped: a path that climbs out of the root, an absolute path, a width
        // beyond the limit, and a line without a size.
        std::ofstream(dir + "late-files.txt") << "area.png 3 2\n"
                                                 "Sounds/bgm/field.mp3 0 0\n"
                                                 "../outside.png 4 4\n"
                                                 "/absolute.png 4 4\n"
                                                 "huge.png 99999 1\n"
                                                 "no-size.png\n";
        std::ofstream(dir + "area.plist") << kSheet;
    }
    void TearDown() override
    {
        // Ends any wait first, so nothing still expects a file from the directory that is removed
        // last. Frames go before the textures they point to, and the pool is drained once both
        // caches have let go.
        LateFiles::getInstance().arrived();
        SpriteFrameCache::getInstance().removeSpriteFrames();
        TextureCache::getInstance().removeAllTextures();
        AutoreleasePool::current().drain();
        std::filesystem::remove_all(dir);
    }
    std::string dir;
};

TEST_F(LateFilesTest, TheListNamesFilesUnderTheRootWithTheirPictureSizes)
{
    LateFiles& late = LateFiles::getInstance();
    // A list that cannot be read returns false and leaves nothing awaited, so a build without late
    // files simply runs on.
    EXPECT_FALSE(late.expect(dir + "missing.txt", dir));
    EXPECT_FALSE(late.anyAwaited());
    ASSERT_TRUE(late.expect(dir + "late-files.txt", dir));

    EXPECT_TRUE(late.isAwaited(dir + "area.png"));
    EXPECT_EQ(late.awaitedPictureSize(dir + "area.png"), std::make_pair(3, 2));
    EXPECT_TRUE(late.isAwaited(dir + "Sounds/bgm/field.mp3"));
    EXPECT_EQ(late.awaitedPictureSize(dir + "Sounds/bgm/field.mp3"), std::nullopt) << "music has no picture size";
    // The absolute path is looked up without its slash, to show that it was not quietly turned
    // into a file under the root either.
    for (const char* skipped : {"../outside.png", "absolute.png", "huge.png", "no-size.png"})
        EXPECT_FALSE(late.isAwaited(dir + skipped)) << skipped;

    int told = 0;
    const size_t kept = late.addArrivalListener([&] { ++told; });
    // Adds 100 instead of 1, so a call after its removal would show as 101 in the count below.
    const size_t removed = late.addArrivalListener([&] { told += 100; });
    late.removeArrivalListener(removed);
    late.arrived();
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(late.anyAwaited());
    EXPECT_FALSE(late.isAwaited(dir + "area.png"));
    // The listener captures a local variable by reference, so it has to be removed before this
    // test returns; a later arrival would otherwise write to a dead variable.
    late.removeArrivalListener(kept);
}

TEST_F(LateFilesTest, ASheetOnItsWayIsLaidOutTransparentAndShowsItsPixelsOnArrival)
{
    ASSERT_TRUE(LateFiles::getInstance().expect(dir + "late-files.txt", dir));
    EXPECT_EQ(TextureCache::getInstance().addImage(dir + "unlisted.png"), nullptr) << "a missing file not on its way";

    auto& frames = SpriteFrameCache::getInstance();
    // The sheet loads although area.png is not on disk yet, since the list already tells the
    // picture's size.
    ASSERT_TRUE(frames.addSpriteFramesWithFile(dir + "area.plist"));
    SpriteFrame* hill = frames.getSpriteFrameByName("hill.png");
    ASSERT_NE(hill, nullptr);
    Texture* texture = hill->getTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_TRUE(texture->isAwaited());
    EXPECT_EQ(texture->getContentSize(), Size(3, 2));
    // Pixel (2, 1) is the last one of the 3 by 2 picture, and index 3 is its alpha.
    EXPECT_EQ(texture->getImage().pixel(2, 1)[3], 0) << "transparent while on its way";
    const uint64_t before = texture->getVersion();

    Image picture(3, 2);
    picture.pixel(2, 1)[0] = 200;
    picture.pixel(2, 1)[3] = 255;
    // The picture has to be on disk before arrived() is called, because that call is what brings
    // its pixels into the waiting texture.
    ASSERT_TRUE(saveImagePng(picture, dir + "area.png"));
    LateFiles::getInstance().arrived();

    EXPECT_FALSE(texture->isAwaited());
    EXPECT_GT(texture->getVersion(), before) << "the renderer uploads it again";
    EXPECT_EQ(texture->getImage().pixel(2, 1)[0], 200);
    // The texture is filled in place, so frames and sprites that already point to it need no
    // rebuilding.
    EXPECT_EQ(TextureCache::getInstance().addImage(dir + "area.png"), texture) << "the same texture, still cached";
}

} // namespace
