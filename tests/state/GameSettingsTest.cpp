/*
 * Loads GameSettings from two resource folders, the one in the source tree and an empty temporary
 * one, and checks the reward code and the advertising identifiers each time. Every test goes
 * through readFrom, which sets the resource root, reloads and then hands out the settings. The
 * order matters, because the reload has to look in the new folder.
 */
#include "state/GameSettings.h"

#include "engine/io/FileUtils.h"
#include "support/GameDataFixture.h"

#include <regex>

namespace {

class Settings : public ::testing::Test {
protected:
    // The settings are reached through static calls and outlive the test object, so they are
    // reloaded after each test.
    void TearDown() override { GameSettings::reload(); }
    static const GameSettings& readFrom(const std::string& root)
    {
        eng::FileUtils::getInstance().setResourceRoot(root);
        GameSettings::reload();
        return GameSettings::get();
    }
};

TEST_F(Settings, TheShippedFileHoldsTheCodePageAndWellFormedAdIdentifiers)
{
    const auto& settings = readFrom(std::string(PEACE_TEST_SOURCE_DIR) + "/resources/");
    EXPECT_TRUE(settings.isRewardCode("HappyPeace"));
    // Each entry misses the code in its own way: empty, other case, last letter changed, a
    // trailing space, or written twice. Only an exact match of the whole string may pass.
    for (const char* wrong : {"", "happypeace", "HappyPeacf", "HappyPeace ", "HappyPeaceHappyPeace"})
        EXPECT_FALSE(settings.isRewardCode(wrong)) << wrong;
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // address begins with the prefix.
    EXPECT_EQ(settings.getMakerUrl().rfind("https://", 0), 0u);

    // regex_match has to cover the whole string, so these patterns fix the length as well as the
    // characters.
    const std::regex sixDigits("[0-9]{6}"), apiKey("[0-9a-f]{40}");
    EXPECT_TRUE(std::regex_match(settings.getImobileIconSpot(), sixDigits));
    EXPECT_TRUE(std::regex_match(settings.getImobileIconMenuSpot(), sixDigits));
    for (const auto& spot : settings.getImobileInterSpots())
        EXPECT_TRUE(std::regex_match(spot, sixDigits)) << spot;
    for (const auto& spot : settings.getNendSpots())
        EXPECT_TRUE(std::regex_match(spot, sixDigits)) << spot;
    for (const auto& key : settings.getNendApiKeys())
        EXPECT_TRUE(std::regex_match(key, apiKey)) << key;
    EXPECT_FALSE(settings.getImobilePublisherId().empty());
}

TEST_F(Settings, WithoutTheFileNoCodeIsAcceptedAndTheIdentifiersFallBack)
{
    const std::string empty = fixture::makeTempDir("settings");
    const auto& settings = readFrom(empty);
    EXPECT_FALSE(settings.isRewardCode(""));
    EXPECT_FALSE(settings.isRewardCode("HappyPeace"));
    // The spots still have built-in values when no file is found, while this API key falls back to
    // an empty string.
    EXPECT_EQ(settings.getImobileInterSpots()[4], "342413");
    EXPECT_EQ(settings.getNendSpots()[0], "213206");
    EXPECT_EQ(settings.getNendApiKeys()[0], "");
    std::filesystem::remove_all(empty);
}

} // namespace
