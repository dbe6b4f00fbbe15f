/*
 * Runs the main scene with its fields filled and collects its drawing in a draw list. Construction
 * starts the scene; stepping frames then settles it or lets a menu open. Finishing comes last, as
 * it resets the shared director.
 */
#include "support/FullFieldScene.h"

#include "engine/event/EventDispatcher.h"
#include "engine/io/Clock.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "main/MainGameScene.h"
#include "support/FullFields.h"
#include "support/StartedGame.h"

namespace bench {

FullFieldScene::FullFieldScene(const StartedGame& game)
    : game_(game), size_(eng::Director::getInstance()->getVisibleSize())
{
    auto* director = eng::Director::getInstance();
    list_.setView(eng::DrawList::showAllView(size_, size_), size_);
    director->setRenderContext(&list_);
    eng::Scene* scene = MainGameScene::createScene();
    director->runWithScene(scene);
    mainLayer_ = dynamic_cast<MainGameScene*>(scene->getChildren().front());
    people_ = mainLayer_ ? fillFields(*mainLayer_) : 0;
}

void FullFieldScene::frame() const
{
    // Clock and director advance by the same sixtieth, keeping game time and scene time together.
    game_.clock->advance(1.0 / 60.0);
    eng::Director::getInstance()->drawScene(1.f / 60.f);
}

void FullFieldScene::settle() const
{
    // 300 frames at 1/60 s make five seconds of game time.
    for (int i = 0; i < 300; ++i)
        frame();
}

eng::Node* FullFieldScene::openMenu(const std::string& openEvent) const
{
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(openEvent);
    for (int i = 0; i < 60; ++i)
        frame();
    // Null without a main layer, or if the container is missing or still empty after the second of
    // frames.
    eng::Node* menus = mainLayer_ ? mainLayer_->getChildByTag(MainGameScene::kMenuContainerTag) : nullptr;
    return menus && !menus->getChildren().empty() ? menus->getChildren().front() : nullptr;
}

void FullFieldScene::finish() const
{
    auto* director = eng::Director::getInstance();
    // The director was handed this object's own list, so that pointer is cleared first.
    director->setRenderContext(nullptr);
    director->reset();
}

} // namespace bench
