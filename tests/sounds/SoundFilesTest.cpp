#include "services/SoundManager.h"
#include "sounds/DecodedSound.h"
#include "sounds/SoundMeasures.h"
#include "sounds/SoundNames.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>

using sounds_test::DecodedSound;
using sounds_test::MixerSession;
using sounds_test::SoundNames;

namespace {

const std::string RESOURCES = PEACE_TEST_RESOURCES;
const std::string MUSIC_DIR = RESOURCES + "/Sounds/bgm/";
const std::string EFFECTS_DIR = RESOURCES + "/Sounds/se/";

// The names the data tables are written with (area, opening and talk-script music and
// the talk scripts' effects), so the sounds are checked before and after the lists land.
SoundNames namesTheDataIsWrittenWith()
{
    SoundNames names;
    names.music = {"bgm_home.mp3",        "bgm_field01.mp3",    "bgm_field02.mp3",     "bgm_field03.mp3",
                   "bgm_field04.mp3",     "bgm_field05.mp3",    "bgm_field06.mp3",     "bgm_castle.mp3",
                   "bgm_opening.mp3",     "bgm_story_calm.mp3", "bgm_story_happy.mp3", "bgm_story_sad.mp3",
                   "bgm_story_tense.mp3", "bgm_witch.mp3",      "bgm_ending.mp3"};
    names.effects = {"se_st_magic.mp3", "se_st_surprise.mp3", "se_st_happy.mp3", "se_st_thunder.mp3",
                     "se_st_knock.mp3"};
    return names;
}

std::vector<std::string> missingFiles(const SoundNames& names)
{
    std::vector<std::string> missing;
    for (const auto& name : names.music)
        if (!std::filesystem::is_regular_file(MUSIC_DIR + name)) missing.push_back("Sounds/bgm/" + name);
    for (const auto& name : names.effects)
        if (!std::filesystem::is_regular_file(EFFECTS_DIR + name)) missing.push_back("Sounds/se/" + name);
    return missing;
}

std::vector<std::string> filesIn(const std::string& dir)
{
    std::vector<std::string> paths;
    if (std::filesystem::is_directory(dir))
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            if (entry.path().extension() == ".mp3") paths.push_back(entry.path().string());
    std::sort(paths.begin(), paths.end());
    return paths;
}

class BuiltSounds : public ::testing::Test {
protected:
    static void SetUpTestSuite() { mixer_ = new MixerSession(); }
    static void TearDownTestSuite()
    {
        delete mixer_;
        mixer_ = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(mixer_->isOpen()) << "no mixer: " << mixer_->error(); }

    static std::optional<DecodedSound> decode(const std::string& path) { return mixer_->decode(path); }

    static MixerSession* mixer_;
};

MixerSession* BuiltSounds::mixer_ = nullptr;

} // namespace

TEST(SoundNames, EveryNameTheCodeAndTheDataUseIsBuilt)
{
    EXPECT_EQ(missingFiles(sounds_test::fixedSoundNames()), std::vector<std::string>{});
    EXPECT_EQ(missingFiles(namesTheDataIsWrittenWith()), std::vector<std::string>{});
}

TEST(SoundNames, EveryNameTheDataListsGiveIsBuilt)
{
    const auto names = sounds_test::dataSoundNames(RESOURCES + "/lists");
    if (names.music.empty() && names.effects.empty()) GTEST_SKIP() << "the data lists name no sounds yet";
    EXPECT_EQ(missingFiles(names), std::vector<std::string>{});
}

TEST_F(BuiltSounds, EveryFileDecodesToAudibleSoundOfAPlausibleLength)
{
    struct Kind {
        std::string dir;
        double shortest, longest;
    };
    const Kind kinds[] = {{MUSIC_DIR, 19.5, 81.0}, {EFFECTS_DIR, 0.05, 6.0}};
    for (const auto& kind : kinds) {
        const auto paths = filesIn(kind.dir);
        EXPECT_FALSE(paths.empty()) << kind.dir;
        for (const auto& path : paths) {
            const auto sound = decode(path);
            ASSERT_TRUE(sound.has_value()) << path << " does not decode";
            EXPECT_GE(sound->seconds(), kind.shortest) << path;
            EXPECT_LE(sound->seconds(), kind.longest) << path;
            EXPECT_GT(sound->rms(), 0.02) << path << " is nearly silent";
            EXPECT_GT(sound->peak(), 0.2) << path;
            EXPECT_LT(sound->peak(), 1.0) << path << " clips";
        }
    }
}

TEST_F(BuiltSounds, MusicStreamsAndOutlastsEveryEffect)
{
    double longestEffect = 0.0;
    for (const auto& path : filesIn(EFFECTS_DIR))
        longestEffect = std::max(longestEffect, decode(path).value_or(DecodedSound{}).seconds());
    for (const auto& path : filesIn(MUSIC_DIR)) {
        EXPECT_TRUE(mixer_->opensAsMusic(path)) << path;
        EXPECT_GT(decode(path).value_or(DecodedSound{}).seconds(), longestEffect) << path;
    }
}

// The tracks are levelled alike, and every effect sits a few dB above the music as the
// game plays it (at its standard music volume): loud enough not to be masked by it,
// not so loud that it jumps out.
TEST_F(BuiltSounds, EffectsSitInAWindowAboveTheMusicAsPlayed)
{
    std::map<std::string, double> music;
    double sum = 0.0;
    for (const auto& path : filesIn(MUSIC_DIR))
        sum += music[path] = sounds_test::loudnessDb(decode(path).value_or(DecodedSound{}));
    ASSERT_FALSE(music.empty());
    const double musicLoudness = sum / static_cast<double>(music.size());
    for (const auto& [path, loudness] : music)
        EXPECT_NEAR(loudness, musicLoudness, 1.0) << path;
    const double asPlayed = musicLoudness + 20.0 * std::log10(SoundManager::kBgmVolume);
    for (const auto& path : filesIn(EFFECTS_DIR)) {
        const double above = sounds_test::loudnessDb(decode(path).value_or(DecodedSound{})) - asPlayed;
        EXPECT_GE(above, 4.5) << path << " is masked by the music";
        EXPECT_LE(above, 7.5) << path << " jumps out over the music";
    }
}

// A player stays in an area for many minutes: its track lasts a minute or more and
// changes inside the loop rather than playing a shorter one over again.
TEST_F(BuiltSounds, AreaMusicLastsAMinuteAndChangesAsItGoes)
{
    const auto names = sounds_test::areaMusicNames(RESOURCES + "/lists");
    ASSERT_FALSE(names.empty());
    for (const auto& name : names) {
        const auto track = decode(MUSIC_DIR + name);
        ASSERT_TRUE(track.has_value()) << name;
        EXPECT_GE(track->seconds(), 60.0) << name;
        EXPECT_LT(sounds_test::selfRepetition(*track), 0.85) << name << " repeats a shorter loop";
    }
}

// A loop that repeats with a click or a gap is heard every minute: the step from the
// last sample back to the first must look like any other step of the track, and the
// sound carries on through the joint without a dip.
TEST_F(BuiltSounds, MusicLoopsWithoutASeam)
{
    for (const auto& path : filesIn(MUSIC_DIR)) {
        const auto track = decode(path);
        ASSERT_TRUE(track.has_value()) << path;
        const auto joint = sounds_test::jointOf(*track);
        EXPECT_LE(joint.step, joint.loudStep) << path;
        // Encoder padding would put a few milliseconds of digital silence at either end;
        // the loop's own sound carries on through the seam instead.
        EXPECT_GT(joint.head, 0.002) << path << " starts with a gap";
        EXPECT_GT(joint.tail, 0.002) << path << " ends with a gap";
        EXPECT_GT(joint.level, 0.05) << path << " dips at the joint";
    }
}
