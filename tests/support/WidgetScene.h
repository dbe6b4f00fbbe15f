#pragma once
// A widget test's stage: a fresh director running an empty scene on the tall design,
// with the built resources as the resource root; everything goes again after the test.

#include "engine/base/AutoreleasePool.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace fixture {

class WidgetSceneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        eng::FileUtils::getInstance().setResourceRoot(PEACE_TEST_RESOURCES);
        director->reset();
        director->setDesignResolutionSize(640, 1136);
        scene = eng::Scene::create();
        director->runWithScene(scene);
    }
    void TearDown() override
    {
        director->reset();
        eng::AutoreleasePool::current().drain();
    }

    eng::Director* director = eng::Director::getInstance();
    eng::Scene* scene = nullptr;
};

} // namespace fixture
