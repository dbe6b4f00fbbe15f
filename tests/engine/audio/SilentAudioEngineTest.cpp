/*
 * Exercises an audio engine that makes no sound but keeps a record of what it was asked to play.
 * Each test drives the playback calls, then reads the state back through the effect records, the
 * current track, the track history and the volumes. An effect is known by the id its play call
 * returned, and its record outlives the stop, so a test can still look it up afterwards. The long
 * run at the end checks that these records stay bounded.
 */
#include "engine/audio/SilentAudioEngine.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(SilentAudioEngine, OverlappingEffectsGetTheirOwnIdsAndStopAlone)
{
    SilentAudioEngine audio;
    const auto first = audio.playEffect("Sounds/se/se_btn_open.mp3", false, 1.f, 0.f, 1.f);
    const auto second = audio.playEffect("Sounds/se/se_btn_open.mp3", false, 1.f, 0.f, 1.f);

    ASSERT_NE(first, AudioEngine::INVALID_EFFECT);
    ASSERT_NE(first, second);
    ASSERT_EQ(audio.effects().size(), 2u);

    // Both effects come from the same file, so only the id can tell them apart. Stopping one marks
    // its record and leaves the other running.
    audio.stopEffect(first);
    EXPECT_TRUE(audio.findEffect(first)->stopped);
    EXPECT_FALSE(audio.findEffect(second)->stopped);
    // An unknown id gives an empty optional, so a caller must check the result before
    // dereferencing it.
    EXPECT_FALSE(audio.findEffect(12345).has_value());
}

TEST(SilentAudioEngine, MusicReplacesTheTrackAndKeepsTheVolume)
{
    SilentAudioEngine audio;
    audio.setBackgroundMusicVolume(0.5f);
    audio.playBackgroundMusic("Sounds/bgm/a.mp3", true);
    audio.playBackgroundMusic("Sounds/bgm/b.mp3", true);

    EXPECT_EQ(audio.currentMusic(), "Sounds/bgm/b.mp3");
    EXPECT_TRUE(audio.isMusicLooping());
    EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 0.5f);
    EXPECT_EQ(audio.musicHistory(), (std::vector<std::string>{"Sounds/bgm/a.mp3", "Sounds/bgm/b.mp3"}));

    audio.stopBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_TRUE(audio.currentMusic().empty());
}

TEST(SilentAudioEngine, VolumesAreClamped)
{
    SilentAudioEngine audio;
    audio.setBackgroundMusicVolume(1.5f);
    audio.setEffectsVolume(-0.2f);
    EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 1.f);
    EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 0.f);
}

TEST(SilentAudioEngine, BackgroundPauseKeepsMusicTheGamePausedItself)
{
    SilentAudioEngine audio;
    audio.playBackgroundMusic("Sounds/bgm/a.mp3", true);
    audio.pauseAll();
    EXPECT_TRUE(audio.isMusicPaused());
    audio.resumeAll();
    EXPECT_FALSE(audio.isMusicPaused());

    // A pause asked for by the game outlasts a pauseAll and resumeAll pair, so the engine has to
    // tell the two kinds of pause apart. Paused music still counts as playing.
    audio.pauseBackgroundMusic();
    audio.pauseAll();
    audio.resumeAll();
    EXPECT_TRUE(audio.isMusicPaused());
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
}

TEST(SilentAudioEngine, NothingPlaysAfterEnd)
{
    SilentAudioEngine audio;
    audio.playBackgroundMusic("Sounds/bgm/a.mp3", true);
    const auto effect = audio.playEffect("Sounds/se/x.mp3", true, 1.f, 0.f, 1.f);
    // Ending stops even a looping effect, yet its record stays readable. Later play calls are
    // refused: effects return INVALID_EFFECT and music does not start.
    audio.end();

    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_TRUE(audio.findEffect(effect)->stopped);
    EXPECT_EQ(audio.playEffect("Sounds/se/x.mp3", false, 1.f, 0.f, 1.f), AudioEngine::INVALID_EFFECT);
    audio.playBackgroundMusic("Sounds/bgm/b.mp3", true);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
}

TEST(AudioEngine, InstallNullFallsBackToSilent)
{
    // The pointer form of dynamic_cast yields null on a mismatch, so another engine type fails the
    // check instead of throwing.
    AudioEngine::install(nullptr);
    EXPECT_NE(dynamic_cast<SilentAudioEngine*>(&AudioEngine::getInstance()), nullptr);
}

} // namespace
} // namespace eng

TEST(SilentAudioEngine, AnHoursLongRunKeepsTheNewestRecordsAndEveryLoopStillPlaying)
{
    eng::SilentAudioEngine audio;
    const auto loop = audio.playEffect("se_loop.mp3", true, 1.f, 0.f, 1.f);
    eng::AudioEngine::EffectId last = eng::AudioEngine::INVALID_EFFECT;
    // The track name changes on each turn, so every call is a real change of music. The one-shot
    // effects are never stopped here, so the records cannot wait for a stop before dropping them.
    for (int i = 0; i < 100000; ++i) {
        last = audio.playEffect("se_tap.mp3", false, 1.f, 0.f, 1.f);
        audio.playBackgroundMusic("bgm_" + std::to_string(i % 3) + ".mp3", true);
    }
    // One more than the bound on the music history: the old loop may be kept beside 8192 newer
    // effects.
    EXPECT_LE(audio.effects().size(), 8193u);
    EXPECT_LE(audio.musicHistory().size(), 8192u);
    EXPECT_TRUE(audio.findEffect(loop).has_value()) << "a loop still playing is kept";
    EXPECT_EQ(audio.effects().back().id, last);
    // The last turn has i = 99999, and 99999 % 3 is 0.
    EXPECT_EQ(audio.musicHistory().back(), "bgm_0.mp3");
}
