/*
 * Checks how the director swaps and fades scenes, fits the design into a window, pauses updates
 * and removes nodes at frame end, and how an application object is found while it lives. The
 * director cases start with the fixture's scene already running and move time only by asking for
 * frames, so expected values follow from counting 1/60 s steps. Scene destruction is seen through
 * an int that the counted scene raises from its destructor, so that int has to outlive the scene.
 */
#include "CountedScene.h"
#include "EngineFixture.h"
#include "engine/base/Retained.h"
#include "engine/event/EventDispatcher.h"
#include "engine/platform/Application.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace eng;

namespace {

class DirectorTest : public EngineFixture {
protected:
    Director& director() { return *Director::getInstance(); }
};

} // namespace

TEST_F(DirectorTest, ReplacingFromInsideTheOldSceneIsSafe)
{
    int destroyed = 0;
    CountedScene* first = CountedScene::create(&destroyed);
    director().replaceScene(first);
    bool replaced = false;
    // A delay of 0 falls due in the very next frame, so a single frame is enough to run the
    // replacement from within the old scene's own callback.
    first->scheduleOnce(
        [&](float) {
            director().replaceScene(Scene::create()); // the caller's scene leaves now
            replaced = true;
        },
        0.f, "go");
    frames(1);
    EXPECT_TRUE(replaced);
    EXPECT_EQ(destroyed, 1); // released with the frame, not under its own callback
    // By now the old scene is destroyed, so its pointer may only be compared, not followed.
    EXPECT_NE(director().getRunningScene(), first);
    EXPECT_TRUE(director().getRunningScene()->isRunning());
}

TEST_F(DirectorTest, CrossFadeShowsTheNewSceneAndHoldsTouchesUntilItEnds)
{
    int destroyed = 0;
    director().replaceScene(CountedScene::create(&destroyed));
    frames(1);
    Scene* next = Scene::create();
    int touches = 0;
    auto* listener = EventListenerTouchOneByOne::create();
    // The pre-increment makes the result at least 1, so each touch is both counted and claimed.
    listener->onTouchBegan = [&](Touch*, Event*) { return ++touches > 0; };
    director().getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);

    director().replaceScene(next, 1.0f);
    EXPECT_EQ(director().getRunningScene(), next);
    EXPECT_TRUE(director().isInTransition());
    // 30 frames of 1/60 s are half of the 1 s fade: 255 * 0.5 = 127.5, hence 128 with a tolerance
    // of 1.
    frames(30);
    EXPECT_NEAR(next->getDisplayedOpacity(), 128, 1);
    director().getEventDispatcher()->dispatchTouch(TouchPhase::Began, 0, Vec2(1, 1));
    EXPECT_EQ(touches, 0);
    EXPECT_EQ(destroyed, 0);
    // 61 frames in all, one more than the fade needs, so rounding in the summed frame times can't
    // leave it just short of its end.
    frames(31);
    EXPECT_FALSE(director().isInTransition());
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(next->getDisplayedOpacity(), 255);
    director().getEventDispatcher()->dispatchTouch(TouchPhase::Began, 0, Vec2(1, 1));
    EXPECT_EQ(touches, 1);
}

TEST_F(DirectorTest, ShowAllFitsTheDesignIntoTheWindowWithBars)
{
    struct Case {
        Size frame, design;
        Vec2 pixel, design_point;
        Rect viewport;
    };
    // The scale is the smaller of the two frame/design ratios and the rest is split evenly into
    // bars. For 1000x960 over 640x960 it is min(1.56, 1) = 1, leaving (1000 - 640) / 2 = 180 on
    // each side. Pixels count y downward and design points upward, so pixel (180, 960), the
    // viewport's bottom left corner, is design point (0, 0).
    const Case cases[] = {
        {{640, 1136}, {640, 1136}, {0, 0}, {0, 1136}, {0, 0, 640, 1136}},
        {{320, 568}, {640, 1136}, {160, 284}, {320, 568}, {0, 0, 320, 568}},
        // A wider window: bars left and right.
        {{1000, 960}, {640, 960}, {180, 960}, {0, 0}, {180, 0, 640, 960}},
        // A taller one: bars above and below.
        {{640, 1136}, {640, 960}, {320, 88}, {320, 960}, {0, 88, 640, 960}},
    };
    for (const Case& c : cases) {
        director().setFrameSize(c.frame.width, c.frame.height);
        director().setDesignResolutionSize(c.design.width, c.design.height);
        EXPECT_EQ(director().getViewport(), c.viewport);
        EXPECT_TRUE(director().convertToDesign(c.pixel).equals(c.design_point));
        EXPECT_EQ(director().getVisibleSize(), c.design);
    }
}

TEST_F(DirectorTest, PausingStopsTheClockworkButNotTheFrames)
{
    Node* node = addNode();
    int ticks = 0;
    node->schedule([&](float) { ++ticks; }, "tick");
    director().pause();
    // These frames are drawn but do not count as ticks, and they are not made up later: the five
    // frames after resuming give exactly five ticks.
    frames(5);
    EXPECT_EQ(ticks, 0);
    director().resume();
    frames(5);
    EXPECT_EQ(ticks, 5);
}

TEST(Application, HooksReachTheOneInstance)
{
    struct Game : Application {
        std::vector<std::string> calls;
        // The comma operator logs the call first and then yields true as the return value.
        bool applicationDidFinishLaunching() override { return calls.emplace_back("launch"), true; }
        void applicationDidEnterBackground() override { calls.emplace_back("background"); }
        void applicationWillEnterForeground() override { calls.emplace_back("foreground"); }
    };
    EXPECT_EQ(Application::getInstance(), nullptr);
    {
        // The inner scope ends the object's life before the last check, which expects the instance
        // pointer to be null again.
        Game game;
        Application* app = Application::getInstance();
        ASSERT_EQ(app, &game);
        app->applicationDidFinishLaunching();
        app->applicationDidEnterBackground();
        app->applicationWillEnterForeground();
        EXPECT_EQ(game.calls, (std::vector<std::string>{"launch", "background", "foreground"}));
    }
    EXPECT_EQ(Application::getInstance(), nullptr);
}

// A node asked to leave at the end of the frame stays in the tree while the frame's
// updates run (a sibling's update still finds it) and is gone before the frame is
// drawn; asking again, or for a node already taken out, changes nothing.
TEST_F(DirectorTest, ANodeLeavesAtTheEndOfTheFrameBeforeItIsDrawn)
{
    Node* leaving = addNode();
    // Holds a reference so that the node can still be examined after the tree has let go of it.
    const eng::Retained<Node> keptToLook(leaving);
    Node* alreadyOut = addNode();
    Node* watcher = addNode();
    std::vector<bool> seen;
    watcher->schedule([&](float) { seen.push_back(leaving->getParent() == scene_); }, "watch");
    leaving->schedule(
        [leaving](float) {
            leaving->removeFromParentAtFrameEnd();
            leaving->removeFromParentAtFrameEnd();
        },
        "leave");
    // The request is still pending when the node is taken out directly below, so the end of the
    // frame meets a node that has no parent any more.
    alreadyOut->removeFromParentAtFrameEnd();
    const eng::Retained<Node> keptOut(alreadyOut);
    alreadyOut->removeFromParent();

    frames(1);
    EXPECT_EQ(seen, (std::vector<bool>{true}));
    EXPECT_EQ(scene_->getChildren(), (std::vector<Node*>{watcher}));
    EXPECT_EQ(alreadyOut->getParent(), nullptr);
    EXPECT_FALSE(leaving->isRunning()) << "left with cleanup";
}
