/*
 * Tests background music, effects and sound actions against a silent engine that keeps the paths,
 * volumes and effects it was given. Fades run as actions, so nothing fades until runSeconds steps
 * the action manager, and what a call does at once can be checked before a frame has run. The
 * track asked for is remembered immediately, while the engine goes on with the old one until its
 * fade has ended. The director, the engine and the manager are shared by the process, so the
 * fixture sets them up anew before each test.
 */
#include "services/SoundManager.h"

#include "engine/audio/SilentAudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/ActionManager.h"
#include "engine/scene/Director.h"
#include "services/SoundActions.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        eng::Director::getInstance()->reset();
        auto silent = std::make_unique<eng::SilentAudioEngine>();
        // install() takes the engine over, so the plain pointer is fetched before the move; it
        // stays good while this engine is the installed one.
        audio = silent.get();
        eng::AudioEngine::install(std::move(silent));
        sound = SoundManager::getInstance();
        // The manager is one object for all tests; a track remembered from the test before could
        // make the next request look like one for the current music.
        sound->reset();
    }
    void TearDown() override
    {
        sound->reset();
        eng::AutoreleasePool::current().drain();
    }

    // Steps the sound manager's fades like the frame loop does, 60 frames a second.
    void runSeconds(double seconds)
    {
        // Adding 0.5 rounds to the nearest frame, so a product just under a whole number does not
        // lose one: 0.55 s is 33 frames.
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i)
            eng::Director::getInstance()->getActionManager()->update(1.f / 60.f);
    }

    eng::SilentAudioEngine* audio = nullptr;
    SoundManager* sound = nullptr;
};

TEST_F(SoundManagerTest, PlayStartsTheTrackLoopingAtHalfVolume)
{
    // Set away from 0.5 first, so the volume checked below has to come from playBGM.
    audio->setBackgroundMusicVolume(0.1f);
    sound->playBGM("bgm_enemy.mp3");
    EXPECT_EQ(audio->currentMusic(), "Sounds/bgm/bgm_enemy.mp3");
    EXPECT_TRUE(audio->isMusicLooping());
    EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 0.5f);
    EXPECT_EQ(sound->getCurrentBGM(), "bgm_enemy.mp3");
}

TEST_F(SoundManagerTest, AskingForTheCurrentTrackAgainNeverRestartsIt)
{
    sound->changeBGM("bgm_a.mp3", 0.5f);
    sound->changeBGM("bgm_a.mp3", 0.5f);
    // A second is twice the fade time, so a fade begun by the repeated request would have
    // restarted the track by now.
    runSeconds(1.0);
    sound->changeBGM("bgm_a.mp3", 0.5f);
    EXPECT_EQ(audio->musicHistory(), std::vector<std::string>{"Sounds/bgm/bgm_a.mp3"});
}

TEST_F(SoundManagerTest, ChangeFadesTheOldTrackLinearlyThenStartsTheNewOne)
{
    sound->playBGM("bgm_a.mp3");
    sound->changeBGM("bgm_b.mp3", 1.0f);
    EXPECT_EQ(sound->getCurrentBGM(), "bgm_b.mp3") << "remembered before the fade ends";

    runSeconds(0.5);
    // Halfway through the 1 s fade, half of 0.5 is left. One frame changes the volume by about
    // 0.008, so the tolerance forgives a single frame.
    EXPECT_NEAR(audio->getBackgroundMusicVolume(), 0.25f, 0.01f);
    EXPECT_EQ(audio->currentMusic(), "Sounds/bgm/bgm_a.mp3");

    // 1.05 s in all: the three extra frames get past the end of the fade despite rounding in the
    // steps.
    runSeconds(0.55);
    EXPECT_EQ(audio->currentMusic(), "Sounds/bgm/bgm_b.mp3");
    EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 0.5f);
    EXPECT_EQ(audio->musicHistory().size(), 2u);
}

TEST_F(SoundManagerTest, SilencingFadesAndStopsThenTheNextTrackStartsAtOnce)
{
    sound->playBGM("bgm_a.mp3");
    sound->changeBGM("", 3.0f);
    EXPECT_EQ(sound->getCurrentBGM(), "");
    runSeconds(0.25);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    runSeconds(0.3); // the silencing fade always takes 0.5 s
    // 0.55 s have passed, far short of the 3 s that were asked for.
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());

    sound->changeBGM("bgm_b.mp3", 0.5f);
    // No frame has run since the request: with nothing playing there is no fade to wait for.
    EXPECT_EQ(audio->currentMusic(), "Sounds/bgm/bgm_b.mp3");
    EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 0.5f);
}

TEST_F(SoundManagerTest, DuringAFadeTheTrackAskedForLastWins)
{
    sound->playBGM("bgm_a.mp3");
    sound->changeBGM("bgm_b.mp3", 0.5f);
    runSeconds(0.2);
    sound->changeBGM("bgm_b.mp3", 0.5f); // ignored: already the current music
    // bgm_a still has 0.3 s of its fade to go; bgm_c takes the place of bgm_b, which is remembered
    // but not yet playing.
    sound->changeBGM("bgm_c.mp3", 0.5f);
    runSeconds(1.0);
    EXPECT_EQ(audio->currentMusic(), "Sounds/bgm/bgm_c.mp3");
    EXPECT_EQ(sound->getCurrentBGM(), "bgm_c.mp3");
    EXPECT_EQ(audio->musicHistory().back(), "Sounds/bgm/bgm_c.mp3");
}

TEST_F(SoundManagerTest, EffectsOverlapAndStopByTheirId)
{
    const auto first = sound->playSE("se_rare_tap.mp3");
    const auto second = sound->playSE("se_rare_tap.mp3");
    ASSERT_NE(first, second);
    ASSERT_EQ(audio->effects().size(), 2u);
    for (const auto& effect : audio->effects()) {
        EXPECT_EQ(effect.path, "Sounds/se/se_rare_tap.mp3");
        EXPECT_FALSE(effect.loop);
        EXPECT_FLOAT_EQ(effect.gain, 1.f);
    }
    sound->stopSE(first);
    // A stopped effect stays in the list with its flag set, so the next two sounds are found at
    // indexes 2 and 3.
    EXPECT_TRUE(audio->findEffect(first)->stopped);
    EXPECT_FALSE(audio->findEffect(second)->stopped);

    sound->playOpen();
    sound->playClose();
    EXPECT_EQ(audio->effects()[2].path, "Sounds/se/se_btn_open.mp3");
    EXPECT_EQ(audio->effects()[3].path, "Sounds/se/se_btn_close.mp3");
}

TEST_F(SoundManagerTest, SoundActionsCopyThemselvesAndFadeFromTheVolumeAtTheirStart)
{
    eng::AutoreleasePool::current().drain();
    auto* fade = FadeBGM::create(2.f, 0.2f);
    // reverse() gives the same fade again, not one back to the earlier volume.
    for (FadeBGM* copy : {fade->clone(), fade->reverse()}) {
        EXPECT_FLOAT_EQ(copy->getDuration(), 2.f);
        EXPECT_FLOAT_EQ(copy->getTargetVolume(), 0.2f);
    }
    EXPECT_EQ(PlayBGM::create("x.mp3")->clone()->getName(), "x.mp3");
    EXPECT_EQ(PlaySE::create("y.mp3")->reverse()->getName(), "y.mp3");

    // Set after the fade was created, to show that the start volume is read when it begins: after
    // one of its two seconds it is at 1.0 - 0.8 * 0.5 = 0.6.
    audio->setBackgroundMusicVolume(1.f);
    eng::Director::getInstance()->getActionManager()->addAction(fade, sound, false);
    runSeconds(1.0);
    EXPECT_NEAR(audio->getBackgroundMusicVolume(), 0.6f, 0.01f);
    runSeconds(1.1);
    EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 0.2f);

    eng::Director::getInstance()->getActionManager()->addAction(PlaySE::create("se_win.mp3"), sound, false);
    runSeconds(0.1);
    EXPECT_EQ(audio->effects().back().path, "Sounds/se/se_win.mp3");
}

} // namespace
