// Music asked for while its file is still on its way (the browser page's second
// package) starts when the file arrives, as it was left meanwhile: paused music
// arrives paused, stopped music stays silent. Played on SDL's file-writing audio
// driver into /dev/null.
#include "engine/audio/SdlAudioEngine.h"
#include "engine/io/FileUtils.h"
#include "engine/io/LateFiles.h"
#include "support/GameDataFixture.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>

namespace {

const std::string TRACK = std::string(PEACE_TEST_RESOURCES) + "/Sounds/bgm/bgm_story_happy.mp3";
// Relative to the resource root; no such file exists there until arrive() puts it in place.
const char* const LATE_TRACK = "Sounds/bgm/late.mp3";

class LateMusic : public ::testing::Test {
protected:
    void SetUp() override
    {
        // SDL reads these when the audio device is opened, so they are set before
        // SdlAudioEngine::open().
        SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
        SDL_setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
        SDL_setenv("SDL_DISKAUDIODELAY", "0", 1);
        dir = fixture::makeTempDir("late-music");
        // The directory is joined to names without a separator here and below, so it has to end in
        // one.
        std::ofstream(dir + "late-files.txt") << LATE_TRACK << " 0 0\n";
        eng::FileUtils::getInstance().setResourceRoot(dir);
        ASSERT_TRUE(eng::LateFiles::getInstance().expect(dir + "late-files.txt", dir));
        audio = eng::SdlAudioEngine::open();
        // TearDown still runs after a skip, which is why it checks audio before ending it.
        if (!audio) GTEST_SKIP() << "no SDL audio: " << SDL_GetError();
    }
    void TearDown() override
    {
        eng::LateFiles::getInstance().arrived();
        // The engine is closed before the directory is removed, as streamed music may still have
        // its file open.
        if (audio) audio->end();
        audio.reset();
        // The resource root is shared by the process and must not go on pointing at a directory
        // about to be deleted.
        eng::FileUtils::getInstance().setResourceRoot(PEACE_TEST_RESOURCES);
        std::filesystem::remove_all(dir);
    }
    void arrive()
    {
        std::filesystem::create_directories(dir + "Sounds/bgm");
        // The copy has to be complete before arrived() is called, since that is when the waiting
        // music opens its file.
        std::filesystem::copy_file(TRACK, dir + LATE_TRACK);
        eng::LateFiles::getInstance().arrived();
    }

    std::string dir;
    std::unique_ptr<eng::SdlAudioEngine> audio;
};

TEST_F(LateMusic, StartsWhenItsFileArrives)
{
    audio->playBackgroundMusic(LATE_TRACK, true);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    arrive();
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_EQ(Mix_PausedMusic(), 0);
}

TEST_F(LateMusic, PausedMeanwhileItArrivesPaused)
{
    audio->playBackgroundMusic(LATE_TRACK, true);
    audio->pauseBackgroundMusic();
    arrive();
    // Paused music still counts as playing, so it takes Mix_PausedMusic to tell the two apart.
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_EQ(Mix_PausedMusic(), 1);
    audio->resumeBackgroundMusic();
    EXPECT_EQ(Mix_PausedMusic(), 0);
}

TEST_F(LateMusic, StoppedMeanwhileItStaysSilent)
{
    audio->playBackgroundMusic(LATE_TRACK, true);
    audio->stopBackgroundMusic();
    arrive();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
}

} // namespace
