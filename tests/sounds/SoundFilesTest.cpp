#include "sounds/DecodedSound.h"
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
    const Kind kinds[] = {{MUSIC_DIR, 19.5, 41.0}, {EFFECTS_DIR, 0.05, 6.0}};
    for (const auto& kind : kinds) {
        const auto paths = filesIn(kind.dir);
        EXPECT_FALSE(paths.empty()) << kind.dir;
        for (const auto& path : paths) {
            const auto sound = mixer_->decode(path);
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
        longestEffect = std::max(longestEffect, mixer_->decode(path).value_or(DecodedSound{}).seconds());
    for (const auto& path : filesIn(MUSIC_DIR)) {
        EXPECT_TRUE(mixer_->opensAsMusic(path)) << path;
        EXPECT_GT(mixer_->decode(path).value_or(DecodedSound{}).seconds(), longestEffect) << path;
    }
}

// A loop that repeats with a click or a gap is heard every half minute: the step from
// the last sample back to the first must look like any other step of the track.
TEST_F(BuiltSounds, MusicLoopsWithoutASeam)
{
    for (const auto& path : filesIn(MUSIC_DIR)) {
        const auto sound = mixer_->decode(path);
        ASSERT_TRUE(sound.has_value()) << path;
        const auto& left = sound->left;
        std::vector<float> steps(left.size() - 1);
        for (std::size_t i = 1; i < left.size(); ++i)
            steps[i - 1] = std::fabs(left[i] - left[i - 1]);
        std::nth_element(steps.begin(), steps.begin() + steps.size() * 999 / 1000, steps.end());
        const float loudStep = steps[steps.size() * 999 / 1000];
        EXPECT_LE(std::fabs(left.front() - left.back()), loudStep) << path;
        // Encoder padding would put a few milliseconds of digital silence at either end;
        // the loop's own sound carries on through the seam instead.
        const std::size_t edge = sound->rate / 200;
        float head = 0.f, tail = 0.f;
        for (std::size_t i = 0; i < edge; ++i) {
            head = std::max(head, std::fabs(left[i]));
            tail = std::max(tail, std::fabs(left[left.size() - 1 - i]));
        }
        EXPECT_GT(head, 0.002f) << path << " starts with a gap";
        EXPECT_GT(tail, 0.002f) << path << " ends with a gap";
    }
}
