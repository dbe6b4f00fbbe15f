/*
 * Checks that sheets are counted per user: a sheet's frames stay in the sprite frame cache while
 * its count is above zero and leave it with the last removal. The fixture writes two tiny sheets
 * into a temporary resource root, the tests add and remove them by plist name through the shared
 * manager, and the results are read from both the manager's count and the cache.
 */
#include "widgets/TextureManager.h"

#include "engine/io/FileUtils.h"
#include "engine/io/Plist.h"
#include "engine/scene/SpriteFrameCache.h"
#include "support/GameDataFixture.h"

#include <filesystem>
#include <fstream>

namespace {

// A 4 x 4 red PNG.
const unsigned char kPng[] = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
                              0x52, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x04, 0x08, 0x06, 0x00, 0x00, 0x00, 0xa9,
                              0xf1, 0x9e, 0x7e, 0x00, 0x00, 0x00, 0x12, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8,
                              0xcf, 0xc0, 0xf0, 0x1f, 0x19, 0x33, 0x90, 0x2e, 0x00, 0x00, 0x3c, 0x40, 0x1f, 0xe1, 0xe0,
                              0x81, 0x77, 0xb4, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

class SheetCounting : public ::testing::Test {
protected:
    void SetUp() override
    {
        // File names are appended straight to this path, so it has to end in a separator.
        root = fixture::makeTempDir("sheets");
        eng::FileUtils::getInstance().setResourceRoot(root);
        for (const char* sheet : {"a", "b"})
            writeSheet(sheet);
    }
    void TearDown() override
    {
        // The manager is a singleton that outlives each test, and the first test ends still
        // holding a.plist; without this its count would carry over into the next test.
        TextureManager::getInstance()->removeAllTextures();
        std::filesystem::remove_all(root);
    }

    void writeSheet(const std::string& name)
    {
        // The temporary stream closes at the end of the statement, so the picture is complete on
        // disk before anything loads it.
        std::ofstream(root + name + ".png", std::ios::binary).write(reinterpret_cast<const char*>(kPng), sizeof kPng);
        const eng::Value frame(eng::ValueMap{{"frame", eng::Value("{{0,0},{4,4}}")},
                                             {"offset", eng::Value("{0,0}")},
                                             {"rotated", eng::Value(false)},
                                             {"sourceSize", eng::Value("{4,4}")},
                                             {"sourceColorRect", eng::Value("{{0,0},{4,4}}")}});
        // The frame key carries the sheet's name (a gives a_frame.png), so looking up one frame
        // tells which sheet is loaded.
        eng::plist::writeFile(
            root + name + ".plist",
            {{"frames", eng::Value(eng::ValueMap{{name + "_frame.png", frame}})},
             {"metadata",
              eng::Value(eng::ValueMap{{"format", eng::Value(2)}, {"textureFileName", eng::Value(name + ".png")}})}});
    }
    static bool loaded(const std::string& frame)
    {
        // Asks the cache, not the manager, so a correct count cannot hide frames that were left
        // behind.
        return eng::SpriteFrameCache::getInstance().getSpriteFrameByName(frame) != nullptr;
    }

    std::string root;
};

TEST_F(SheetCounting, ASharedSheetStaysUntilItsLastUserLetsGo)
{
    auto* sheets = TextureManager::getInstance();
    sheets->addTexture("a.plist");
    sheets->addTexture("a.plist");
    EXPECT_TRUE(loaded("a_frame.png"));
    EXPECT_EQ(sheets->getCount("a.plist"), 2);
    sheets->removeTexture("a.plist");
    EXPECT_TRUE(loaded("a_frame.png"));
    sheets->removeTexture("a.plist");
    EXPECT_FALSE(loaded("a_frame.png"));
    // The count is already 0 here and must stay there, not fall to -1.
    sheets->removeTexture("a.plist");
    EXPECT_EQ(sheets->getCount("a.plist"), 0) << "removing a sheet nobody holds does nothing";

    sheets->addTexture("a.plist");
    EXPECT_TRUE(loaded("a_frame.png")) << "the sheet loads again for a new user";
}

TEST_F(SheetCounting, RemovingAllUnloadsEverySheetInUse)
{
    auto* sheets = TextureManager::getInstance();
    sheets->addTexture("a.plist");
    sheets->addTexture("b.plist");
    sheets->removeAllTextures();
    EXPECT_FALSE(loaded("a_frame.png"));
    EXPECT_FALSE(loaded("b_frame.png"));
    EXPECT_EQ(sheets->getCount("b.plist"), 0);
}

} // namespace
