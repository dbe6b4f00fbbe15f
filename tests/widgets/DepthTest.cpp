/*
 * Checks sprites that are placed by a world position and projected onto the screen by depth, and
 * the actions that move them through that world. Each test adds sprites to the fixture's scene,
 * runs actions frame by frame and compares the world position, or the resulting screen position
 * and scale, with hand-computed values. The expected numbers depend on the design height, which
 * one test changes and the teardown puts back.
 */
#include "engine/EngineFixture.h"
#include "widgets/DepthActions.h"
#include "widgets/DepthBaseSprite.h"

#include <gtest/gtest.h>

namespace {

using eng::Vec3;

class DepthTest : public EngineFixture {
protected:
    // Restores the tall design, because the short-screen test leaves the height at 960 and later
    // tests compute from 1136.
    void TearDown() override
    {
        eng::Director::getInstance()->setDesignResolutionSize(640, 1136);
        EngineFixture::TearDown();
    }

    // The placement call does the projection, so the sprite returned already has its screen
    // position and scale. It belongs to the scene and need not be freed by the test.
    DepthBaseSprite* addSprite(const Vec3& world = {})
    {
        auto* sprite = create_func<DepthBaseSprite>::create();
        scene_->addChild(sprite);
        sprite->setWorldPosition(world);
        return sprite;
    }

    // Runs `action` to the elapsed fraction `t` (frames of 1/100 of its duration).
    void stepTo(eng::ActionInterval* action, float t)
    {
        // The small tolerance keeps rounding in the summed frame times from costing one frame too
        // many. Time only moves forward, so successive calls need growing fractions, and the
        // action must already be running.
        while (action->getElapsed() / action->getDuration() < t - 1e-4f)
            frames(1, action->getDuration() / 100.f);
    }
};

TEST_F(DepthTest, ProjectionScalesAndPlacesByDepth)
{
    // The last row worked through: z = -180 gives s = 499 / 680, about 0.734, so x is 320 - 36.7 =
    // 283.3 and y is 568 + 0.734 * 210 = 722.1. At z = 1 the scale is exactly 1.
    struct Case {
        Vec3 world;
        float scale;
        eng::Vec2 screen;
    };
    // s = 499 / (500 - z); screen = (320 + s x, 568 + s (y - z)) on the tall screen.
    const Case cases[] = {
        {{0, 0, 0}, 0.998f, {320.f, 568.f}},
        {{0, 0, 1}, 1.f, {320.f, 567.f}},
        {{100, 0, 200}, 499.f / 300.f, {320.f + 100.f * 499.f / 300.f, 568.f - 200.f * 499.f / 300.f}},
        {{-50, 30, -180}, 499.f / 680.f, {320.f - 50.f * 499.f / 680.f, 568.f + 210.f * 499.f / 680.f}},
    };
    for (const Case& c : cases) {
        DepthBaseSprite* sprite = addSprite(c.world);
        EXPECT_NEAR(sprite->getProjection().getScale(), c.scale, 1e-5) << c.world.z;
        EXPECT_NEAR(sprite->getPositionX(), c.screen.x, 1e-3) << c.world.z;
        EXPECT_NEAR(sprite->getPositionY(), c.screen.y, 1e-3) << c.world.z;
        // The sprite is drawn at 0.3 of the projected scale while no base scale has been set.
        EXPECT_NEAR(sprite->getScaleX(), c.scale * 0.3f, 1e-5);
        EXPECT_NEAR(sprite->getScaleY(), c.scale * 0.3f, 1e-5);
    }
}

TEST_F(DepthTest, DirectionAndBaseScaleShowAtTheNextPlacement)
{
    DepthBaseSprite* sprite = addSprite({0, 0, 0});
    // At z = 0 this is 0.998 * 0.3.
    EXPECT_FLOAT_EQ(sprite->getScaleX(), 0.2994f);

    sprite->autoDirection({50, 0, 0}); // target to the right: mirrored
    sprite->setBaseScale(2.f);
    // Neither the direction nor the base scale has touched the node yet; both are applied when the
    // sprite is next placed.
    EXPECT_FLOAT_EQ(sprite->getScaleX(), 0.2994f);
    // Placing it at the same point still counts as a placement. The result is 0.998 * 0.3 * 2 =
    // 0.5988, with the mirroring in the x scale alone.
    sprite->setWorldPosition({0, 0, 0});
    EXPECT_FLOAT_EQ(sprite->getScaleX(), -0.5988f);
    EXPECT_FLOAT_EQ(sprite->getScaleY(), 0.5988f);

    sprite->autoDirection({0, 0, 0}); // equal x faces as drawn
    EXPECT_EQ(sprite->getDirection(), 1.f);
    // A target to the left also gives 1, so only a target strictly to the right mirrors the
    // sprite.
    sprite->autoDirection({-1, 0, 0});
    EXPECT_EQ(sprite->getDirection(), 1.f);
}

TEST_F(DepthTest, ShortScreenMovesTheOriginAndNarrowsTheWalkingArea)
{
    struct Case {
        Vec3 from;
        eng::Vec2 step;
        bool tall;
        bool shortScreen;
    };
    // The step's x adds to world x and its y to depth z. The limits themselves are allowed: x =
    // 200 and z = -180 pass, 200.5 and -181 do not. The short screen cuts the far side of positive
    // depth: z = 120 passes on both, z = 150 only on the tall one.
    const Case cases[] = {
        {{0, 0, 0}, {200, 0}, true, true},      {{0, 0, 0}, {-200, 0}, true, true},
        {{0, 0, 0}, {200.5f, 0}, false, false}, {{0, 0, 0}, {0, -180}, true, true},
        {{0, 0, 0}, {0, -181}, false, false},   {{0, 0, 100}, {0, 50}, true, false},
        {{0, 0, 100}, {0, 20}, true, true},     {{0, 0, 200}, {0, 0}, true, false},
        {{0, 900, 0}, {0, 0}, true, true}, // height plays no part
    };
    // The short design must come last, since the check after the loop relies on it still being
    // set.
    for (bool tall : {true, false}) {
        eng::Director::getInstance()->setDesignResolutionSize(640, tall ? 1136 : 960);
        for (const Case& c : cases) {
            DepthBaseSprite* sprite = addSprite(c.from);
            EXPECT_EQ(sprite->checkRange(c.step), tall ? c.tall : c.shortScreen)
                << c.from.z << "+" << c.step.y << " x+" << c.step.x << (tall ? " tall" : " short");
        }
    }
    // The origin lies 568 below the top edge: 392 on the short screen, 568 on the tall one.
    EXPECT_FLOAT_EQ(addSprite({0, 0, 0})->getPositionY(), 960.f - 568.f);
}

TEST_F(DepthTest, JumpHopsPeakAtTheQuarterPoints)
{
    DepthBaseSprite* sprite = addSprite({10, 0, 20});
    auto* jump = JumpByDepth::create(1.f, {0, 0, 0}, 80.f, 2);
    sprite->runAction(jump);
    // Two hops share the duration equally, so each lasts half of it, with its top at 0.25 and 0.75
    // and its landing at 0.5 and 1.
    const std::pair<float, float> heights[] = {{0.25f, 80.f}, {0.5f, 0.f}, {0.75f, 80.f}, {1.f, 0.f}};
    for (auto [t, y] : heights) {
        stepTo(jump, t);
        EXPECT_NEAR(sprite->getWorldPosition().y, y, 1e-3) << t;
        EXPECT_NEAR(sprite->getWorldPosition().x, 10.f, 1e-4);
        EXPECT_NEAR(sprite->getWorldPosition().z, 20.f, 1e-4);
    }
}

TEST_F(DepthTest, JumpWithoutHopsIsAStraightMoveAndNegativeHopsOnlyWait)
{
    DepthBaseSprite* straight = addSprite({0, 0, 0});
    // With no hops the height of 80 is ignored, and halfway through the sprite has covered half of
    // (40, 0, -20).
    auto* flat = JumpByDepth::create(1.f, {40, 0, -20}, 80.f, 0);
    straight->runAction(flat);
    stepTo(flat, 0.5f);
    EXPECT_NEAR(straight->getWorldPosition().x, 20.f, 1e-3);
    EXPECT_NEAR(straight->getWorldPosition().y, 0.f, 1e-4);
    EXPECT_NEAR(straight->getWorldPosition().z, -10.f, 1e-3);

    DepthBaseSprite* waiting = addSprite({5, 0, 5});
    // A negative hop count still yields a usable action: it lasts its full time and can be cloned,
    // but leaves the sprite where it is.
    auto* broken = JumpToDepth::create(0.5f, {100, 0, 100}, 80.f, -1);
    ASSERT_NE(broken, nullptr);
    EXPECT_FLOAT_EQ(broken->getDuration(), 0.5f);
    auto* copy = broken->clone();
    EXPECT_FLOAT_EQ(copy->getDuration(), 0.5f);
    waiting->runAction(broken);
    waiting->runAction(copy);
    frames(15);
    EXPECT_EQ(waiting->getNumberOfRunningActions(), 2u); // still waiting
    frames(25);
    EXPECT_EQ(waiting->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(waiting->getWorldPosition(), Vec3(5, 0, 5));
}

TEST_F(DepthTest, MoveAndHopsRunningTogetherAddUp)
{
    DepthBaseSprite* sprite = addSprite({-100, 0, 0});
    // The two-number target means x and depth: from z = 0 the sprite heads for x = 100, z = 50.
    sprite->runAction(MoveToDepth::create(1.f, eng::Vec2(100, 50)));
    auto* hops = JumpByDepth::create(1.f, {0, 0, 10}, 30.f, 1);
    sprite->runAction(hops);

    // Halfway, the move gives x = 0 and z = 25, and the hop adds y = 30 and z = 5. Had either
    // action written its own absolute position, the other's share would be lost.
    stepTo(hops, 0.5f);
    const Vec3 half = sprite->getWorldPosition();
    EXPECT_NEAR(half.x, 0.f, 1e-2);
    EXPECT_NEAR(half.y, 30.f, 1e-2); // the hop's top, on the move's line
    EXPECT_NEAR(half.z, 25.f + 5.f, 1e-2);

    frames(60);
    // Each ends where its own formula puts it plus what the other added meanwhile.
    EXPECT_NEAR(sprite->getWorldPosition().x, 100.f, 1e-2);
    EXPECT_NEAR(sprite->getWorldPosition().y, 0.f, 1e-2);
    // 50 from the move plus 10 from the hops.
    EXPECT_NEAR(sprite->getWorldPosition().z, 60.f, 1e-2);
}

TEST_F(DepthTest, ReversesNegateTheDeltaAndToActionsHaveNone)
{
    // Only the reverse is run, so the sprite goes by (-30, +40) in x and depth, and the reverse
    // keeps the 2 seconds.
    auto* move = MoveByDepth::create(2.f, eng::Vec2(30, -40));
    auto* back = move->reverse();
    EXPECT_FLOAT_EQ(back->getDuration(), 2.f);
    DepthBaseSprite* sprite = addSprite({0, 0, 0});
    sprite->runAction(back);
    frames(150);
    EXPECT_NEAR(sprite->getWorldPosition().x, -30.f, 1e-3);
    EXPECT_NEAR(sprite->getWorldPosition().z, 40.f, 1e-3);

    // Callers have to be ready for a null result here: an action that knows only its target has no
    // delta to negate.
    EXPECT_EQ(JumpToDepth::create(1.f, {1, 2, 3}, 5.f, 1)->reverse(), nullptr);
    EXPECT_EQ(MoveToDepth::create(1.f, Vec3{1, 2, 3})->reverse(), nullptr);

    auto* node = addNode();
    node->setPosition(10, 20);
    // This one works on a plain node's own position: x goes from 10 to 5, z from 0 to -7, and y
    // lands back on 20.
    node->runAction(JumpBy3D::create(1.f, {5, 0, 7}, 9.f, 1)->reverse());
    frames(70);
    EXPECT_NEAR(node->getPositionX(), 5.f, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 20.f, 1e-3);
    EXPECT_NEAR(node->getPositionZ(), -7.f, 1e-3);
}

} // namespace
