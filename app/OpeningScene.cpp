#include "app/OpeningScene.h"

#include "engine/base/CreateFunc.h"
#include "engine/scene/Scene.h"

eng::Scene* OpeningScene::createScene()
{
    auto* scene = eng::Scene::create();
    if (auto* layer = create()) scene->addChild(layer);
    return scene;
}

OpeningScene* OpeningScene::create() { return create_func<OpeningScene>::create(); }
