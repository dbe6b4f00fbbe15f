/*
 * Checks that popups asked for on one scene open one at a time, in the order of asking. The scene
 * owns the open popup and the queue keeps the others alive without a parent.
 */
#include "widgets/GrantPopupQueue.h"

#include "support/WidgetScene.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/FrameSteps.h"

#include <gtest/gtest.h>

namespace {

class GrantPopupQueueTest : public fixture::WidgetSceneTest {};

TEST_F(GrantPopupQueueTest, APopupAskedForWhileAnotherIsOpenWaitsUntilThatOneCloses)
{
    eng::Node* rareFound = eng::Node::create();
    eng::Node* clear = eng::Node::create();
    eng::Node* third = eng::Node::create();
    GrantPopupQueue::show(*scene, rareFound);
    GrantPopupQueue::show(*scene, clear);
    GrantPopupQueue::show(*scene, third);
    fixture::frames(3); // the pool drains: the queue alone keeps the waiting ones
    EXPECT_EQ(rareFound->getParent(), scene);
    EXPECT_EQ(clear->getParent(), nullptr);
    EXPECT_EQ(GrantPopupQueue::of(*scene)->waitingCount(), 2u);

    // Taking a popup off the scene is what closes it; the next one is looked for after a frame has
    // run.
    rareFound->removeFromParent();
    fixture::frames(1);
    EXPECT_EQ(clear->getParent(), scene);
    EXPECT_EQ(third->getParent(), nullptr);
    clear->removeFromParent();
    fixture::frames(1);
    EXPECT_EQ(third->getParent(), scene);
    EXPECT_EQ(GrantPopupQueue::of(*scene)->waitingCount(), 0u);

    // With nothing open a popup shows at once.
    third->removeFromParent();
    // This frame lets the queue notice that nothing is open, so the next request need not wait.
    fixture::frames(1);
    eng::Node* later = eng::Node::create();
    GrantPopupQueue::show(*scene, later);
    EXPECT_EQ(later->getParent(), scene);
}

} // namespace
