#pragma once
// A scene that counts its own destruction, for tests of who takes scenes down.

#include "engine/base/CreateFunc.h"
#include "engine/scene/Scene.h"

class CountedScene : public eng::Scene {
public:
    static CountedScene* create(int* destroyed)
    {
        auto* scene = create_func<CountedScene>::create();
        scene->destroyed_ = destroyed;
        return scene;
    }
    ~CountedScene() override { ++*destroyed_; }

private:
    int* destroyed_ = nullptr;
};
