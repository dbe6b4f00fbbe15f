#pragma once
// A running scene to put widgets in, fingers to touch them with, and frames to let
// their animations play.

#include "engine/event/EventDispatcher.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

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

    static void frames(int count)
    {
        for (int i = 0; i < count; ++i)
            Director::getInstance()->drawScene(1.f / 60.f);
    }
    static void touch(TouchPhase phase, Vec2 point, int finger = 0)
    {
        Director::getInstance()->getEventDispatcher()->dispatchTouch(phase, finger, point);
    }
    static void tap(Vec2 point)
    {
        touch(TouchPhase::Began, point);
        frames(1);
        touch(TouchPhase::Ended, point);
        frames(1);
    }
    // A finger drawn from `from` to `to` in `steps` moves, one frame each.
    static void drag(Vec2 from, Vec2 to, int steps = 10)
    {
        touch(TouchPhase::Began, from);
        for (int i = 1; i <= steps; ++i) {
            frames(1);
            touch(TouchPhase::Moved, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        }
        frames(1);
        touch(TouchPhase::Ended, to);
        frames(1);
    }

    Scene* scene = nullptr;
};

} // namespace eng::ui::testing
