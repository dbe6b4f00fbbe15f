#pragma once
// Menus and popups on a running director: the main scene fixture's data, pictures,
// silent audio and recording host, the interface and collection sheets loaded, and
// helpers to tap and drag as a finger would, to find what a menu shows and to hear
// what the tutorial is told.

#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListener.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/TableView.h"
#include "main/MainSceneFixture.h"
#include "widgets/GameEvents.h"
#include "support/Touches.h"

#include <cstdio>
#include <string>
#include <vector>

namespace fixture {

class MenuTest : public MainSceneTest {
protected:
    void SetUp() override
    {
        MainSceneTest::SetUp();
        auto& sheets = eng::SpriteFrameCache::getInstance();
        sheets.addSpriteFramesWithFile("Images/tex_ui_other.plist");
        sheets.addSpriteFramesWithFile("Images/character/tex_chara_collect.plist");
        auto* dispatcher = eng::Director::getInstance()->getEventDispatcher();
        tutorialListener_ = dispatcher->addCustomEventListener(
            events::kTutorialControlUsed,
            [this](eng::EventCustom* event) { tutorialKeys.push_back(event->getPayload().getString()); }, 1);
    }

    void TearDown() override
    {
        eng::Director::getInstance()->getEventDispatcher()->removeEventListener(tutorialListener_);
        // Before the director lets go of the listeners these menus still hold.
        for (eng::Node* node : kept_)
            node->release();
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
        bare_ = layer;
        return layer;
    }

    // Adds `menu` to a bare scene and lets it settle (slide-in and grow-in are over).
    // The menu is kept alive until the test ends, so a test can ask a closed one
    // whether it is still shown.
    template <class T> T* open(T* menu)
    {
        EXPECT_NE(menu, nullptr);
        if (!menu) return menu;
        menu->retain();
        kept_.push_back(menu);
        if (!bare_) bareScene();
        bare_->addChild(menu);
        frames(30);
        return menu;
    }

    // A finger down and up on the middle of `node`, one frame apart.
    void tap(const eng::Node* node) { tapAt(worldMiddleOf(node)); }
    static void tapAt(eng::Vec2 at) { fixture::tapOverFrames(at, 0); }
    // A finger drawn from `from` by `by` over ten frames.
    void drag(eng::Vec2 from, eng::Vec2 by)
    {
        touch(eng::TouchPhase::Began, from);
        for (int step = 1; step <= 10; ++step) {
            frames(1);
            touch(eng::TouchPhase::Moved, from + by * (static_cast<float>(step) / 10.f));
        }
        touch(eng::TouchPhase::Ended, from + by);
        frames(1);
    }
    static void touch(eng::TouchPhase phase, eng::Vec2 at) { fixture::touch(phase, at); }
    static eng::Vec2 worldMiddleOf(const eng::Node* node) { return fixture::middleOf(*node); }

    // Every effect started, by file name.
    [[nodiscard]] std::vector<std::string> effectNames() const
    {
        std::vector<std::string> names;
        for (const auto& effect : audio->effects())
            names.push_back(effect.path.substr(effect.path.rfind('/') + 1));
        return names;
    }
    [[nodiscard]] size_t sounds() const { return audio->effects().size(); }
    [[nodiscard]] std::string lastSound() const
    {
        const auto names = effectNames();
        return names.empty() ? "" : names.back();
    }

    static eng::ui::Button* buttonOf(eng::Node* parent, int tag)
    {
        return parent ? dynamic_cast<eng::ui::Button*>(parent->getChildByTag(tag)) : nullptr;
    }
    static std::string textOf(const eng::Node* parent, int tag)
    {
        const auto* label = dynamic_cast<const eng::Label*>(parent ? parent->getChildByTag(tag) : nullptr);
        return label ? label->getString() : "<no label " + std::to_string(tag) + ">";
    }
    // The picture a button shows first: its normal one.
    static eng::SpriteFrame* normalPictureOf(const eng::ui::Button* button)
    {
        for (eng::Node* child : button->getChildren())
            if (auto* sprite = dynamic_cast<eng::Sprite*>(child)) return sprite->getSpriteFrame();
        return nullptr;
    }
    static std::string formatFrame(const char* pattern, int number)
    {
        char name[64];
        std::snprintf(name, sizeof name, pattern, number);
        return name;
    }
    static eng::SpriteFrame* frameNamed(const std::string& name)
    {
        return eng::SpriteFrameCache::getInstance().getSpriteFrameByName(name);
    }
    // Whether `node` is still part of the running scene.
    static bool inScene(const eng::Node* node)
    {
        const eng::Node* running = eng::Director::getInstance()->getRunningScene();
        for (const eng::Node* up = node; up; up = up->getParent())
            if (up == running) return true;
        return false;
    }
    // The first node of type T under `node`, depth first.
    template <class T> static T* findIn(const eng::Node* node)
    {
        for (eng::Node* child : node->getChildren()) {
            if (auto* found = dynamic_cast<T*>(child)) return found;
            if (auto* deeper = findIn<T>(child)) return deeper;
        }
        return nullptr;
    }

    std::vector<std::string> tutorialKeys;

private:
    eng::Layer* bare_ = nullptr;
    std::vector<eng::Node*> kept_;
    eng::EventListenerCustom* tutorialListener_ = nullptr;
};

} // namespace fixture
