/*
 * Checks the floating numbers shown for gains, losses and plain amounts: their text, colour,
 * movement and removal. The create overload chosen decides the form, and each number takes itself
 * off the scene when its time is over.
 */
#include "widgets/NumberSprite.h"

#include "support/WidgetScene.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "support/FrameSteps.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using eng::Vec2;

class NumberSpriteTest : public fixture::WidgetSceneTest {};

TEST_F(NumberSpriteTest, TextAndColourOfEachForm)
{
    struct Case {
        std::function<NumberSprite*()> make;
        const char* text;
        eng::Color4B color;
    };
    const eng::Color4B red{255, 0, 0, 255}, blue{0, 0, 255, 255}, brown{87, 62, 28, 255};
    // Kind 0 puts a plus in front, even for zero, and kind 1 a minus. Large amounts are cut to
    // units of 万 (10,000): 1234567 becomes 123万. A double shows two decimals.
    const Case cases[] = {
        {[] { return NumberSprite::create(Vec2(100, 100), 0LL, 0); }, "+0", red},
        {[] { return NumberSprite::create(Vec2(100, 100), 1234567LL, 1); }, "-123万", blue},
        {[] { return NumberSprite::create(Vec2(100, 100), 1234LL); }, "1,234", brown},
        {[] { return NumberSprite::create(Vec2(100, 100), 0.5); }, "0.50", brown},
    };
    for (const auto& c : cases) {
        NumberSprite* number = c.make();
        ASSERT_NE(number, nullptr) << c.text;
        EXPECT_EQ(number->getLabel()->getString(), c.text);
        EXPECT_EQ(number->getLabel()->getTextColor(), c.color) << c.text;
        EXPECT_EQ(number->getLabel()->getPosition(), Vec2(100, 100));
    }
}

TEST_F(NumberSpriteTest, SignedNumberRisesFadesAndLeavesAfterItsTime)
{
    auto* number = NumberSprite::create(Vec2(100, 200), 50LL, 0);
    scene->addChild(number);
    fixture::runSeconds(0.5);
    // The rise is steady: 30 points in half a second, 60 in one.
    EXPECT_NEAR(number->getLabel()->getPositionY(), 230.f, 0.5f);
    fixture::runSeconds(0.5);
    EXPECT_NEAR(number->getLabel()->getPositionY(), 260.f, 0.5f);
    EXPECT_EQ(number->getLabel()->getOpacity(), 0);
    // Already invisible, yet still a child of the scene for a short while.
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    fixture::runSeconds(0.25);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(NumberSpriteTest, PlainNumberHopsInPlaceThenLeaves)
{
    auto* number = NumberSprite::create(Vec2(100, 200), 7.25);
    scene->addChild(number);
    fixture::runSeconds(0.5);
    EXPECT_NEAR(number->getLabel()->getPositionY(), 230.f, 1.f);
    // 31 more frames make 61, just past the landing at one second.
    fixture::runSeconds(0.52);
    EXPECT_NEAR(number->getLabel()->getPositionY(), 200.f, 0.5f);
    // Unlike the signed form, it has hardly faded by then.
    EXPECT_GT(number->getLabel()->getOpacity(), 200);
    fixture::runSeconds(0.25);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

} // namespace
