/*
 * Checks that a player's settings survive on disk and reach the audio back end. The file tests
 * work in a temporary directory: they write the settings file by hand or through save(), load it
 * again and compare the fields. Damaged or out-of-range input has to end in usable settings, not
 * in a failed load. The last test needs no disk and applies the settings straight to a silent
 * audio engine.
 */
#include "engine/platform/PlayerSettings.h"

#include "engine/audio/SilentAudioEngine.h"
#include "support/GameDataFixture.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <vector>

namespace eng::platform {
namespace {

class PlayerSettingsFile : public ::testing::Test {
protected:
    void SetUp() override { dir = fixture::makeTempDir("preferences"); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // The name is appended with no separator, so dir must already end in one. The stream is a
    // temporary that closes at the end of the statement, so the text is on disk before a following
    // load() reads it.
    void write(const std::string& text) const { std::ofstream(dir + PlayerSettings::FILE_NAME) << text; }
    std::string dir;
};

TEST_F(PlayerSettingsFile, KeepsTheVolumesAndTheMuteAcrossRuns)
{
    const PlayerSettings fresh = PlayerSettings::load(dir);
    EXPECT_EQ(fresh.musicVolume, 1.f);
    EXPECT_EQ(fresh.effectsVolume, 1.f);
    EXPECT_FALSE(fresh.muted);

    PlayerSettings chosen;
    // 0.25 and 0.5 are exact in binary, so they can be compared for equality after the trip
    // through text.
    chosen.musicVolume = 0.25f;
    chosen.effectsVolume = 0.5f;
    chosen.muted = true;
    ASSERT_TRUE(chosen.save(dir));
    const PlayerSettings again = PlayerSettings::load(dir);
    EXPECT_EQ(again.musicVolume, 0.25f);
    EXPECT_EQ(again.effectsVolume, 0.5f);
    EXPECT_TRUE(again.muted);
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename(), PlayerSettings::FILE_NAME) << "no temporary file is left";
    EXPECT_FALSE(chosen.save(dir + "no-such-folder/")) << "a file that cannot be written is told";
}

TEST_F(PlayerSettingsFile, AFileItCannotUseGivesFullVolumeAndLevelsOutOfRangeAreBroughtIn)
{
    struct Case {
        const char* text;
        float music;
        float effects;
    };
    // Unreadable text and a number that is not one fall back to the default of 1, while readable
    // levels are clamped to 0 … 1: 7 becomes 1 and -2 becomes 0.
    const std::vector<Case> cases = {
        {"not a property list", 1.f, 1.f},
        {"<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>music_vol", 1.f, 1.f},
        {"<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>music_volume</key><real>7</real>"
         "<key>effects_volume</key><real>-2</real></dict></plist>",
         1.f, 0.f},
        {"<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>music_volume</key><string>nan</string>"
         "</dict></plist>",
         1.f, 1.f},
    };
    for (const Case& c : cases) {
        write(c.text);
        const PlayerSettings loaded = PlayerSettings::load(dir);
        EXPECT_EQ(loaded.musicVolume, c.music) << c.text;
        EXPECT_EQ(loaded.effectsVolume, c.effects) << c.text;
        EXPECT_FALSE(loaded.muted) << c.text;
    }
}

TEST_F(PlayerSettingsFile, ADamagedFileIsSetAsideAndTheGamesOwnChoicesAreKept)
{
    write("<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>music_vol");
    const PlayerSettings damaged = PlayerSettings::load(dir);
    // The damaged file is moved, not copied: its old name is free afterwards, so the save below
    // cannot overwrite what the player may want to recover.
    EXPECT_EQ(damaged.setAsidePath, dir + PlayerSettings::FILE_NAME + ".corrupt");
    EXPECT_TRUE(std::filesystem::exists(damaged.setAsidePath)) << "kept for the player to look at";
    EXPECT_FALSE(std::filesystem::exists(dir + PlayerSettings::FILE_NAME));
    EXPECT_EQ(damaged.musicVolume, 1.f);

    PlayerSettings chosen;
    chosen.fullscreen = true;
    chosen.setFlag("ads_shown", false);
    chosen.others["window_width"] = Value(480); // a newer program's entry
    ASSERT_TRUE(chosen.save(dir));
    const PlayerSettings again = PlayerSettings::load(dir);
    EXPECT_TRUE(again.fullscreen);
    EXPECT_FALSE(again.getFlag("ads_shown", true));
    EXPECT_TRUE(again.getFlag("away_summary", true)) << "an absent choice has its default";
    EXPECT_EQ(again.others.at("window_width").asInt(), 480);
    // The path describes one load only; a good file leaves it empty even though the .corrupt file
    // from before is still there.
    EXPECT_TRUE(again.setAsidePath.empty());
}

TEST(PlayerLevels, ReachTheAudioBackEndWithoutChangingTheGamesOwnVolumes)
{
    SilentAudioEngine audio;
    audio.setBackgroundMusicVolume(0.5f);
    PlayerSettings settings;
    settings.musicVolume = 3.f; // brought into range by the back end too
    settings.effectsVolume = 0.4f;
    settings.muted = true;
    settings.applyTo(audio);
    EXPECT_EQ(audio.getPlayerLevels().music, 1.f);
    // Muting is a flag beside the levels and does not zero them, so 0.4 is still there to return
    // to when the sound comes back.
    EXPECT_EQ(audio.getPlayerLevels().effects, 0.4f);
    EXPECT_TRUE(audio.getPlayerLevels().muted);
    EXPECT_EQ(audio.getBackgroundMusicVolume(), 0.5f) << "the game's fades keep working on their own level";
}

} // namespace
} // namespace eng::platform
