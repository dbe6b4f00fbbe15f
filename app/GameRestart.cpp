#include "app/GameRestart.h"

#include "app/SceneFlow.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "state/GameManager.h"
#include "state/Progress.h"

namespace gamerestart {

namespace {

// A few frames later the scene that was running is gone, down to its last node.
constexpr float kAfterTheOldSceneSeconds = 0.05f;

} // namespace

void restartAfter(std::function<void()> change)
{
    eng::Scene* between = eng::Scene::create();
    between->setName("restart");
    between->scheduleOnce(
        [change = std::move(change)](float) {
            if (change) change();
            progress().onWillEnterForeground();
            SceneFlow::nextScene(SceneFlow::kTransitionNone);
        },
        kAfterTheOldSceneSeconds, "restart");
    eng::Director::getInstance()->replaceScene(between);
}

} // namespace gamerestart
