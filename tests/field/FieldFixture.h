/*
 * Builds people fields into a running scene and looks at the people they hold by reading the
 * children of the field's container. SetUp puts the audio device in place and then the scene,
 * before a test adds a field; TearDown undoes this in reverse order. Tests move time on by whole
 * frames.
 */
#pragma once
// The game data fixture with a running scene and a silent audio device: fields are
// built into the scene and stepped frame by frame.

#include "engine/audio/SilentAudioEngine.h"
#include "engine/base/CreateFunc.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "field/PeoplesLayer.h"
#include "support/GameDataFixture.h"
#include "widgets/PeopleSprite.h"
#include "support/Touches.h"

#include <vector>

class FieldTest : public fixture::GameDataTest {
protected:
    static constexpr float FRAME = 1.f / 60.f;

    void SetUp() override
    {
        GameDataTest::SetUp();
        auto silent = std::make_unique<eng::SilentAudioEngine>();
        // Taken before the move, which leaves the unique_ptr empty. The installed engine is owned
        // elsewhere, so this pointer must not be used once TearDown installs nullptr.
        audio = silent.get();
        eng::AudioEngine::install(std::move(silent));
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
    }
    void TearDown() override
    {
        eng::Director::getInstance()->reset();
        // Set again after each test, so a size changed by one does not carry over to the next.
        eng::Director::getInstance()->setDesignResolutionSize(640, 1136);
        eng::AudioEngine::install(nullptr);
        GameDataTest::TearDown();
    }

    static void frames(int count) { fixture::frames(count); }
    // Rounds to the nearest frame: 2.1 s gives 126, even if the float product falls just short of
    // it.
    void seconds(float s) { frames(static_cast<int>(s * 60.f + 0.5f)); }

    PeoplesLayer* addField(int area, bool active = true)
    {
        PeoplesLayer* field = PeoplesLayer::create(area, active);
        scene->addChild(field);
        return field;
    }

    // The container holds smoke sprites as well, so the name is checked before the cast. The
    // result is a snapshot in the order of the children.
    static std::vector<PeopleSprite*> people(PeoplesLayer* field)
    {
        std::vector<PeopleSprite*> out;
        for (eng::Node* child : field->getPeopleContainer()->getChildren())
            if (child->getName() == PeopleSprite::kName) out.push_back(static_cast<PeopleSprite*>(child));
        return out;
    }
    static int countStatus(PeoplesLayer* field, int status)
    {
        int n = 0;
        for (PeopleSprite* person : people(field))
            n += person->getStatus() == status;
        return n;
    }
    static int countNamed(PeoplesLayer* field, const std::string& name)
    {
        int n = 0;
        for (eng::Node* child : field->getPeopleContainer()->getChildren())
            n += child->getName() == name;
        return n;
    }

    eng::Scene* scene = nullptr;
    eng::SilentAudioEngine* audio = nullptr;
};
