// The game loops its music by asking the mixer to play the track over and over
// (Mix_PlayMusic with -1, see engine/audio/SdlAudioEngine.cpp). Here a track plays
// that way on SDL's file-writing audio driver, which runs as fast as the machine goes
// into /dev/null, and the mixed stream is listened to across the restart: it must run
// on through it exactly as the decoded loop does, with no gap and no click.

#include "sounds/DecodedSound.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <vector>

using sounds_test::DecodedSound;
using sounds_test::MixerSession;

namespace {

const std::string TRACK = std::string(PEACE_TEST_RESOURCES) + "/Sounds/bgm/bgm_story_happy.mp3";

// The left channel of the mixed stream, from the moment it is switched on.
struct Capture {
    std::mutex lock;
    std::vector<float> left;
    std::atomic<bool> on{false};

    static void take(void* self, Uint8* stream, int bytes)
    {
        auto* capture = static_cast<Capture*>(self);
        if (!capture->on) return;
        const auto* pcm = reinterpret_cast<const Sint16*>(stream);
        const std::lock_guard<std::mutex> hold(capture->lock);
        for (int i = 0; i < bytes / 2; i += 2)
            capture->left.push_back(pcm[i] / 32768.f);
    }
    std::size_t size()
    {
        const std::lock_guard<std::mutex> hold(lock);
        return left.size();
    }
};

constexpr float SAME = 2.f / 32768.f; // the same 16-bit sample, give or take rounding

// Where `stream` first runs exactly as `part` begins, or `stream.size()` if nowhere.
std::size_t startOf(const std::vector<float>& part, const std::vector<float>& stream)
{
    const std::size_t probe = 64;
    for (std::size_t at = 0; at + part.size() <= stream.size(); ++at) {
        std::size_t i = 0;
        while (i < probe && std::fabs(stream[at + i] - part[i]) < SAME)
            ++i;
        if (i == probe) return at;
    }
    return stream.size();
}

} // namespace

TEST(MusicPlayback, ALoopRunsOnThroughItsRestartExactlyAsItDecodes)
{
    SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
    SDL_setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    SDL_setenv("SDL_DISKAUDIODELAY", "0", 1);
    MixerSession mixer;
    ASSERT_TRUE(mixer.isOpen()) << mixer.error();
    const auto decoded = mixer.decode(TRACK);
    ASSERT_TRUE(decoded.has_value()) << TRACK;
    const auto& loop = decoded->left;
    const std::size_t lead = decoded->rate / 2, follow = decoded->rate / 2;

    Mix_Music* music = Mix_LoadMUS(TRACK.c_str());
    ASSERT_NE(music, nullptr) << Mix_GetError();
    Capture capture;
    Mix_SetPostMix(&Capture::take, &capture);
    ASSERT_EQ(Mix_PlayMusic(music, -1), 0) << Mix_GetError();
    // Paused, the mixer leaves the track alone while it is moved to near its end; the
    // stream is listened to from before it resumes.
    Mix_PauseMusic();
    Mix_SetMusicPosition(static_cast<double>(loop.size() - lead) / decoded->rate);
    capture.on = true;
    Mix_ResumeMusic();
    const std::size_t wanted = lead + follow + 2 * static_cast<std::size_t>(decoded->rate);
    for (int waited = 0; capture.size() < wanted && waited < 10000; waited += 5)
        SDL_Delay(5);
    Mix_HaltMusic();
    Mix_SetPostMix(nullptr, nullptr);
    Mix_FreeMusic(music);
    ASSERT_GE(capture.left.size(), wanted) << "the mixer played too little";

    // What the loop sounds like from half a second before its end to half a second
    // into its next round, found in the stream after the silence of the pause.
    std::vector<float> expected(loop.end() - static_cast<std::ptrdiff_t>(lead), loop.end());
    expected.insert(expected.end(), loop.begin(), loop.begin() + static_cast<std::ptrdiff_t>(follow));
    const std::size_t at = startOf(expected, capture.left);
    ASSERT_LT(at, capture.left.size()) << "the track never plays from where it was moved to";
    float worst = 0.f;
    std::size_t worstAt = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const float difference = std::fabs(capture.left[at + i] - expected[i]);
        if (difference > worst) worst = difference, worstAt = i;
    }
    EXPECT_LT(worst, SAME) << "the stream leaves the loop " << (static_cast<double>(worstAt) - lead)
                           << " samples from the restart";
}
