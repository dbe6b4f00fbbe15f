// The options screen's music and effect steps reach the mixer: the game plays its
// music through SDL_mixer on SDL's file-writing audio driver (into /dev/null, as fast
// as the machine goes), the player taps the music's − button twice, and the mixed
// stream itself is heard at three fifths of its level; the effects' step reaches
// the mixer's channels, and both are kept in preferences.plist.

#include "app/OptionsLayer.h"
#include "engine/audio/SdlAudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/io/Clock.h"
#include "engine/io/FileUtils.h"
#include "engine/platform/PlayerSettings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "services/AdManager.h"
#include "services/SoundManager.h"
#include "state/GameModel.h"
#include "state/StorageManager.h"
#include "support/GameDataFixture.h"
#include "support/Touches.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <atomic>
#include <cmath>
#include <gtest/gtest.h>
#include <thread>

namespace {

using eng::platform::PlayerSettings;

// The loudness of the mixed stream over the next stretch of samples.
struct Loudness {
    std::atomic<double> sum{0.0};
    std::atomic<long> samples{0};

    static void take(void* self, Uint8* stream, int bytes)
    {
        auto* loudness = static_cast<Loudness*>(self);
        const auto* pcm = reinterpret_cast<const Sint16*>(stream);
        double sum = 0.0;
        for (int i = 0; i < bytes / 2; ++i)
            sum += static_cast<double>(pcm[i]) * pcm[i];
        loudness->sum = loudness->sum + sum;
        loudness->samples += bytes / 2;
    }
    // The root mean square of the next `count` samples.
    double measure(long count)
    {
        sum = 0.0;
        samples = 0;
        while (samples < count)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return std::sqrt(sum / static_cast<double>(samples));
    }
};

class OptionsLevels : public ::testing::Test {
protected:
    void SetUp() override
    {
        SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
        SDL_setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
        SDL_setenv("SDL_DISKAUDIODELAY", "0", 1);
        saves = fixture::makeTempDir("options");
        eng::FileUtils::getInstance().setResourceRoot(PEACE_TEST_RESOURCES);
        eng::FileUtils::getInstance().setWritablePath(saves);
        eng::Clock::install(std::make_shared<eng::VirtualClock>(fixture::kStartMs));
        StorageManager::getInstance()->setDirectory(saves);
        reloadGameData();
        std::unique_ptr<eng::SdlAudioEngine> mixer = eng::SdlAudioEngine::open();
        if (!mixer) GTEST_SKIP() << "no SDL audio: " << SDL_GetError();
        eng::AudioEngine::install(std::move(mixer));
        PlayerSettings::current() = PlayerSettings();
        PlayerSettings::current().applyTo(eng::AudioEngine::getInstance());
        SoundManager::getInstance()->reset();
        AdManager::getInstance()->reset();
        director->reset();
        director->setFrameSize(640, 1136);
        director->runWithScene(eng::Scene::create());
        director->drawScene(1.f / 60.f);
    }
    void TearDown() override
    {
        Mix_SetPostMix(nullptr, nullptr);
        director->reset();
        eng::AutoreleasePool::current().drain();
        eng::AudioEngine::getInstance().end();
        eng::AudioEngine::install(nullptr);
        eng::Clock::install(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(saves, ignored);
    }
    // Taps the options' button `name` where a finger would.
    void tapButton(const std::string& name) const
    {
        auto* button = dynamic_cast<eng::ui::Button*>(findNamed(director->getRunningScene(), name));
        ASSERT_NE(button, nullptr) << name;
        const eng::Size size = button->getContentSize();
        fixture::tap(button->convertToWorldSpace({size.width / 2.f, size.height / 2.f}));
    }
    static eng::Node* findNamed(eng::Node* node, const std::string& name)
    {
        if (node->getName() == name) return node;
        for (eng::Node* child : node->getChildren())
            if (eng::Node* found = findNamed(child, name)) return found;
        return nullptr;
    }

    eng::Director* director = eng::Director::getInstance();
    std::string saves;
};

TEST_F(OptionsLevels, TheMusicStepIsHeardInTheMixedStreamAndTheEffectStepReachesTheChannels)
{
    eng::AudioEngine::getInstance().playBackgroundMusic("Sounds/bgm/bgm_story_happy.mp3", true);
    Loudness loudness;
    Mix_SetPostMix(&Loudness::take, &loudness);
    constexpr long kSamples = 44100; // about half a second of both channels
    loudness.measure(kSamples / 4);  // past the track's first moments
    const double full = loudness.measure(kSamples);
    ASSERT_GT(full, 100.0) << "the music plays";

    OptionsLayer::open();
    director->drawScene(0.5f);
    tapButton("options_music_down");
    tapButton("options_music_down");
    loudness.measure(kSamples / 8); // what was mixed before the change
    const double lowered = loudness.measure(kSamples);
    EXPECT_NEAR(lowered / full, 0.6, 0.12) << "two steps down of five";
    EXPECT_EQ(Mix_VolumeMusic(-1), static_cast<int>(std::lround(0.6 * MIX_MAX_VOLUME)));

    tapButton("options_effects_down");
    EXPECT_FLOAT_EQ(eng::AudioEngine::getInstance().getPlayerLevels().effects, 0.8f);
    EXPECT_LE(Mix_Volume(0, -1), static_cast<int>(std::lround(0.8 * MIX_MAX_VOLUME)));

    const PlayerSettings kept = PlayerSettings::load(saves);
    EXPECT_FLOAT_EQ(kept.musicVolume, 0.6f);
    EXPECT_FLOAT_EQ(kept.effectsVolume, 0.8f);
}

} // namespace
