#pragma once
// Menus and popups on a running director: the main scene fixture's data, pictures,
// silent audio and recording host, both interface sheets loaded, and helpers to
// tap a node as a finger would and to hear what the tutorial is told.

#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListener.h"
#include "engine/platform/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "main/MainSceneFixture.h"

#include <string>
#include <vector>

namespace fixture {

class MenuTest : public MainSceneTest {
protected:
    void SetUp() override
    {
        MainSceneTest::SetUp();
        eng::SpriteFrameCache::getInstance().addSpriteFramesWithFile("Images/tex_ui_other.plist");
        auto* dispatcher = eng::Director::getInstance()->getEventDispatcher();
        tutorialListener_ = dispatcher->addCustomEventListener(
            "WSFSS516AA", [this](eng::EventCustom* event) { tutorialKeys.push_back(event->getPayload().getString()); },
            1);
    }

    void TearDown() override
    {
        eng::Director::getInstance()->getEventDispatcher()->removeEventListener(tutorialListener_);
        MainSceneTest::TearDown();
    }

    // A bare running scene to put a popup on (no main scene behind it).
    eng::Layer* bareScene()
    {
        eng::Scene* scene = eng::Scene::create();
        eng::Layer* layer = eng::Layer::create();
        scene->addChild(layer);
        eng::Director::getInstance()->runWithScene(scene);
        frames(1);
        return layer;
    }

    // A finger down and up on the middle of `node`, one frame apart.
    void tap(const eng::Node* node) { tapAt(node->convertToWorldSpace(middleOf(node))); }
    void tapAt(eng::Vec2 at)
    {
        auto* events = eng::Director::getInstance()->getEventDispatcher();
        events->dispatchTouch(eng::TouchPhase::Began, 1, at);
        frames(1);
        events->dispatchTouch(eng::TouchPhase::Ended, 1, at);
    }

    // Every effect started, by file name.
    [[nodiscard]] std::vector<std::string> effectNames() const
    {
        std::vector<std::string> names;
        for (const auto& effect : audio->effects())
            names.push_back(effect.path.substr(effect.path.rfind('/') + 1));
        return names;
    }

    static eng::ui::Button* buttonOf(eng::Node* parent, int tag)
    {
        return parent ? dynamic_cast<eng::ui::Button*>(parent->getChildByTag(tag)) : nullptr;
    }

    std::vector<std::string> tutorialKeys;

private:
    static eng::Vec2 middleOf(const eng::Node* node)
    {
        const eng::Size size = node->getContentSize();
        return {size.width / 2.f, size.height / 2.f};
    }

    eng::EventListenerCustom* tutorialListener_ = nullptr;
};

} // namespace fixture
