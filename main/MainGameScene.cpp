#include "main/MainGameScene.h"

#include "engine/base/CreateFunc.h"
#include "engine/scene/Scene.h"

eng::Scene* MainGameScene::createScene()
{
    auto* scene = eng::Scene::create();
    if (auto* layer = create()) scene->addChild(layer);
    return scene;
}

MainGameScene* MainGameScene::create() { return create_func<MainGameScene>::create(); }
