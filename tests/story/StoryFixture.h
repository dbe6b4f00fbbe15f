/*
 * Runs a 640 by 1136 scene over a resources folder that tests may rewrite, with an audio engine
 * whose played effects can be read back. Data goes in one way: a helper writes a plist into that
 * folder and reloads the game data, and a talk created afterwards works from it. Events come back
 * through record(), whose listeners last until TearDown. A test therefore writes its scripts and
 * opens its logs before it starts a talk.
 */
#pragma once
// The game data fixture with the built pictures and the font beside it, small
// talk scripts of our own, a running scene, silent audio and fixed frames, so a
// talk can be played and looked at frame by frame.

#include "engine/audio/SilentAudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "services/SoundManager.h"
#include "state/GameModel.h"
#include "story/StoryTags.h"
#include "support/GameDataFixture.h"
#include "support/Touches.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace storytest {

using Rows = std::vector<std::pair<std::string, std::string>>; // (command, text)

// A derived SetUp must call this one before it writes scripts, since the folder links, the
// characters and the scene are made here.
class StoryTest : public fixture::GameDataTest {
protected:
    static constexpr float kFrame = 1.f / 60.f;

    void SetUp() override
    {
        GameDataTest::SetUp();
        story::registerStoryTags();
        for (const char* folder : {"fonts", "Images", "Sounds"}) {
            // The call throws if the name already exists, so `resources` must not yet hold these
            // three folders.
            std::filesystem::create_directory_symlink(std::filesystem::path(PEACE_TEST_RESOURCES) / folder,
                                                      std::filesystem::path(resources) / folder);
        }
        writeCharacters();
        auto silent = std::make_unique<eng::SilentAudioEngine>();
        // The pointer is taken before the move, which hands ownership to the audio engine and
        // leaves `silent` null.
        audio = silent.get();
        eng::AudioEngine::install(std::move(silent));
        SoundManager::getInstance()->reset();
        eng::Director* director = eng::Director::getInstance();
        director->reset();
        director->setDesignResolutionSize(640, 1136);
        scene = eng::Scene::create();
        director->runWithScene(scene);
    }

    void TearDown() override
    {
        // The listeners go first: their callbacks write into recorded_, which dies with the
        // fixture, and the dispatcher is reached through the director that is reset next.
        for (auto* listener : heard_)
            dispatcher()->removeEventListener(listener);
        eng::Director::getInstance()->reset();
        SoundManager::getInstance()->reset();
        eng::AutoreleasePool::current().drain();
        GameDataTest::TearDown();
    }

    // Replaces the message table with these scripts.
    void writeScripts(const std::vector<std::pair<std::string, Rows>>& scripts)
    {
        // The table starts empty, so a script not listed is gone after the reload, and of two with
        // the same name the later one wins.
        eng::ValueMap table;
        for (const auto& [name, rows] : scripts) {
            eng::ValueVector list;
            for (const auto& [command, text] : rows)
                list.emplace_back(eng::ValueMap{{"command", eng::Value(command)}, {"text", eng::Value(text)}});
            table[name] = eng::Value(list);
        }
        eng::plist::writeFile(resources + "lists/db_txt_message.plist", table);
        reloadGameData();
    }

    // Replaces the opening's page texts.
    void changeOpening(const std::vector<std::string>& pages)
    {
        eng::ValueVector texts;
        for (const std::string& page : pages)
            texts.emplace_back(page);
        eng::plist::writeFile(
            resources + "lists/db_txt_opening.plist",
            eng::ValueMap{{"opening_text", eng::Value(texts)}, {"opening_bgm", eng::Value("bgm_opening")}});
        reloadGameData();
    }

    static void frames(int count) { fixture::frames(count); }
    static void seconds(double s) { fixture::runSeconds(s); }
    static void tap(eng::Vec2 point) { fixture::tapOverFrames(point); }

    // Every payload of `eventName` from now on, as text (a picture map as its
    // picture, nothing as "<none>").
    std::vector<std::string>& record(const std::string& eventName)
    {
        // Entries of a std::map stay where they are when others are added, so the reference held
        // by the callback and the caller remains valid. Recording one name twice adds a second
        // listener to the same log, and each event then shows up twice.
        auto& log = recorded_[eventName];
        heard_.push_back(dispatcher()->addCustomEventListener(eventName, [&log](eng::EventCustom* event) {
            const auto& payload = event->getPayload();
            if (payload.getKind() == eng::EventPayload::Kind::MAP) {
                const auto& map = payload.getValueMap();
                const auto found = map.find("KEYUSER12");
                log.push_back(found != map.end() ? found->second.asString() : "<map>");
            } else {
                log.push_back(payload.isNone() ? "<none>" : payload.getString());
            }
        }));
        return log;
    }

    static eng::EventDispatcher* dispatcher() { return eng::Director::getInstance()->getEventDispatcher(); }

    eng::SilentAudioEngine* audio = nullptr;
    eng::Scene* scene = nullptr;

private:
    // Two characters whose faces are in the built sheets.
    void writeCharacters()
    {
        auto table = fixture::stageParameterTable();
        auto face = [](const char* id, const char* name, const char* scale) {
            eng::ValueMap record{{"name", eng::Value(name)},
                                 {"pack", eng::Value(std::string("tex_face_") + id)},
                                 {"scale", eng::Value(scale)}};
            // For the id snow this gives anim1 to anim4 the frames face_snow_01 to face_snow_04.
            for (int n = 1; n <= 4; ++n) {
                char frame[32];
                std::snprintf(frame, sizeof frame, "face_%s_%02d", id, n);
                record["anim" + std::to_string(n)] = eng::Value(frame);
            }
            return eng::Value(record);
        };
        // Only this entry of the stage table is replaced. The mirror's scale of 0.5 beside the
        // other's empty one lets a test tell a scaled portrait from a full-size one.
        table["message_chara"] = eng::Value(
            eng::ValueMap{{"snow", face("snow", "白雪姫", "")}, {"mirror", face("mirror", "魔法の鏡", "0.5")}});
        eng::plist::writeFile(resources + "lists/db_stage_parameter.plist", table);
        reloadGameData();
    }

    std::map<std::string, std::vector<std::string>> recorded_;
    std::vector<eng::EventListenerCustom*> heard_;
};

} // namespace storytest
