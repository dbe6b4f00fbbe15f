// Which scene follows the splash, and the switch to it.

#include "app/SceneFlow.h"

#include "app/OpeningScene.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "main/MainGameScene.h"
#include "state/GameManager.h"
#include "state/SaveKeys.h"
#include "state/StorageManager.h"

namespace {

constexpr float kCrossFadeSeconds = 1.0f;

} // namespace

void SceneFlow::setNextScene(eSceneStep step) { StorageManager::getInstance()->saveInt(savekeys::kNextScene, step); }

int SceneFlow::getNextScene() { return StorageManager::getInstance()->loadInt(savekeys::kNextScene); }

void SceneFlow::nextScene(eTransitionType transition)
{
    // A save whose opening was seen never plays it again, whatever the step reads:
    // the opening's end starts the game over.
    const bool opening = getNextScene() == kSceneOpening && !OpeningScene::wasSeen();
    eng::Scene* scene = opening ? OpeningScene::createScene() : MainGameScene::createScene();
    if (!scene) return;
    auto* director = eng::Director::getInstance();
    if (transition == kTransitionNone)
        director->replaceScene(scene);
    else
        director->replaceScene(scene, kCrossFadeSeconds);
}
