#pragma once
// A running scene to put widgets in, fingers to touch them with, and frames to let
// their animations play.

#include "engine/event/EventDispatcher.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/Touches.h"

#include <gtest/gtest.h>

namespace eng::ui::testing {

class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FileUtils::getInstance().setResourceRoot(PEACE_TEST_RESOURCES);
        Director::getInstance()->reset();
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        frames(1);
    }
    void TearDown() override { Director::getInstance()->reset(); }

    static void frames(int count) { fixture::frames(count); }
    static void touch(TouchPhase phase, Vec2 point, int finger = 0) { fixture::touch(phase, point, finger); }
    static void tap(Vec2 point) { fixture::tapOverFrames(point, 1, 0); }
    static void drag(Vec2 from, Vec2 to, int steps = 10) { fixture::drag(from, to, steps, 0); }

    Scene* scene = nullptr;
};

} // namespace eng::ui::testing
