// The built resources hold every picture, sheet and frame that the code and the
// data tables name.

#include "assets/BuiltResources.h"
#include "assets/Requirement.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// Puts each entry on its own indented line below the failure message; an empty list gives an empty
// text.
std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines)
        text += "\n  " + line;
    return text;
}

TEST(AssetNames, EveryPictureAndFrameTheCodeNamesIsBuilt)
{
    assets::BuiltResources built(PEACE_TEST_RESOURCES);
    const auto requirements = assets::readAssetList(PEACE_TEST_SOURCE_DIR "/tests/assets/names.txt");
    // Guards against passing on next to nothing: a list that cannot be opened gives just one
    // requirement, and a list cut short would leave most names unchecked.
    ASSERT_GT(requirements.size(), 200u);
    const auto missing = built.missing(requirements);
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing:" << joined(missing);
}

TEST(AssetNames, EveryPictureAndFrameTheDataNamesIsBuilt)
{
    assets::BuiltResources built(PEACE_TEST_RESOURCES);
    const auto requirements = assets::dataRequirements(std::string(PEACE_TEST_RESOURCES) + "/lists", false);
    // With no requirements nothing could be missing, and the check below would pass without having
    // looked at anything.
    ASSERT_FALSE(requirements.empty()) << "the data tables under " << PEACE_TEST_RESOURCES << "/lists name nothing";
    const auto missing = built.missing(requirements);
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing:" << joined(missing);
}

TEST(AssetNames, EverySoundTheDataNamesIsBuilt)
{
    if (!std::filesystem::is_directory(std::string(PEACE_TEST_RESOURCES) + "/Sounds"))
        GTEST_SKIP() << "no sounds are built yet";
    assets::BuiltResources built(PEACE_TEST_RESOURCES);
    auto requirements = assets::dataRequirements(std::string(PEACE_TEST_RESOURCES) + "/lists", true);
    // Keeps only names that start with "Sounds/", since rfind with position 0 can match nowhere
    // else. The pictures and frames are covered by the test above.
    std::erase_if(requirements, [](const auto& r) { return r.name.rfind("Sounds/", 0) != 0; });
    const auto missing = built.missing(requirements);
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing:" << joined(missing);
}

TEST(AssetNames, AnUnreadableListLineCanNeverBeMet)
{
    const auto path = std::filesystem::temp_directory_path() / "peace_asset_list_test.txt";
    {
        // The inner block closes the stream, so the whole text is on disk before the list is read
        // back.
        std::ofstream out(path);
        out << "# a comment\n\nfile splash.png\nframe Images/tex_ui_main.plist\nfiel typo.png\n";
    }
    const auto requirements = assets::readAssetList(path.string());
    std::filesystem::remove(path);
    // The comment and the blank line give nothing; the other three lines give one requirement
    // each. The frame line lacks its frame name and "fiel" is no known kind, so both become names
    // that no file has, while splash.png must really be in the built resources.
    ASSERT_EQ(requirements.size(), 3u);
    assets::BuiltResources built(PEACE_TEST_RESOURCES);
    EXPECT_TRUE(built.meets(requirements[0]));
    EXPECT_FALSE(built.meets(requirements[1]));
    EXPECT_FALSE(built.meets(requirements[2]));
}

} // namespace
