#pragma once
// The main scene on a running director: the small predictable data tables with the
// built pictures and font beside them, an empty save turned into a game in free
// play, a silent audio back end, a recording host and a virtual clock that each
// frame moves on by 1/60 s.

#include "engine/audio/SilentAudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"
#include "main/MainGameScene.h"
#include "services/AdManager.h"
#include "services/SoundManager.h"
#include "state/GameModel.h"
#include "support/GameDataFixture.h"
#include "support/RecordingHost.h"
#include "support/StartedGameSave.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace fixture {

class MainSceneTest : public GameDataTest {
protected:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    void SetUp() override
    {
        GameDataTest::SetUp();
        linkBuiltResources();
        useBuiltPictureNames();
        eng::SpriteFrameCache::getInstance().addSpriteFramesWithFile("Images/tex_ui_main.plist");
        eng::Director::getInstance()->reset();
        auto silent = std::make_unique<eng::SilentAudioEngine>();
        audio = silent.get();
        eng::AudioEngine::install(std::move(silent));
        SoundManager::getInstance()->reset();
        host = installRecordingHost();
        writeStartedGame();
    }

    void TearDown() override
    {
        eng::Director::getInstance()->reset();
        eng::AutoreleasePool::current().drain();
        AdManager::getInstance()->reset();
        SoundManager::getInstance()->reset();
        NativeLink::setHost(nullptr);
        GameDataTest::TearDown();
    }

    // A game past the tutorials in area `area`, in free play, every time base now.
    void writeStartedGame(int area = 1) { fixture::writeStartedGame(area, clock->nowMs()); }

    // Builds the main scene and runs it; the layer, or null when it failed.
    MainGameScene* startScene()
    {
        eng::Scene* scene = MainGameScene::createScene();
        eng::Director::getInstance()->runWithScene(scene);
        if (scene->getChildren().empty()) return nullptr;
        return dynamic_cast<MainGameScene*>(scene->getChildren().front());
    }

    // Frames of 1/60 s, the clock moving with them.
    void frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            clock->advance(kFrameSeconds);
            eng::Director::getInstance()->drawScene(static_cast<float>(kFrameSeconds));
        }
    }

    void advanceMs(long long ms) { clock->set(clock->nowMs() + ms); }

    static void broadcast(const char* name, eng::EventPayload payload = {})
    {
        eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(name, std::move(payload));
    }

    std::shared_ptr<RecordingHost> host;
    eng::SilentAudioEngine* audio = nullptr;

private:
    // Pictures and the font come from the built resources; the tables stay small.
    void linkBuiltResources()
    {
        for (const char* folder : {"fonts", "Images"})
            std::filesystem::create_directory_symlink(std::filesystem::path(PEACE_TEST_RESOURCES) / folder,
                                                      std::filesystem::path(resources) / folder);
    }

    // The fort and balcony names of the built pictures ("fort_01_", "balcony_01").
    void useBuiltPictureNames()
    {
        auto table = stageParameterTable();
        for (int a = 0; a <= 13; ++a) {
            char fort[16], balcony[16];
            std::snprintf(fort, sizeof fort, "fort_%02d_", a);
            std::snprintf(balcony, sizeof balcony, "balcony_%02d", a);
            auto& area = table["scene"].asValueMap()["area_" + std::to_string(a)].asValueMap();
            area["fort"] = Value(fort);
            area["balcony"] = Value(balcony);
        }
        eng::plist::writeFile(resources + "lists/db_stage_parameter.plist", table);
        reloadGameData();
    }
};

} // namespace fixture
