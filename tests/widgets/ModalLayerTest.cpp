/*
 * Checks the dark cover that goes behind a popup: which touches it stops, and how its opacity is
 * set and faded. Targets placed before and after the layer count the taps that reach them, which
 * shows what lies below and above it.
 */
#include "widgets/ModalLayer.h"

#include "support/WidgetScene.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListener.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "support/FrameSteps.h"
#include "support/Touches.h"

#include <gtest/gtest.h>

namespace {

using eng::Vec2;

// A square that claims the touches that begin on it and counts them.
struct Target {
    eng::Node* node = nullptr;
    int touches = 0;

    // The listener's callback captures this object, so a Target must stay at its address while
    // touches are sent.
    Target(eng::Node* parent, const eng::Rect& rect)
    {
        node = eng::Node::create();
        node->setContentSize(rect.size);
        node->setPosition(rect.origin);
        parent->addChild(node);
        auto* listener = eng::EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(true);
        listener->onTouchBegan = [this](eng::Touch* touch, eng::Event*) {
            const Vec2 p = node->convertToNodeSpace(touch->getLocation());
            const auto size = node->getContentSize();
            // Points on the edges count as inside. Returning false leaves the touch to the next
            // listener.
            if (p.x < 0 || p.y < 0 || p.x > size.width || p.y > size.height) return false;
            ++touches;
            return true;
        };
        node->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    }
};

class ModalLayerTest : public fixture::WidgetSceneTest {
protected:
    static void tap(Vec2 point) { fixture::tap(point); }
};

TEST_F(ModalLayerTest, NothingBelowTheCoverHearsATapButThePopupAboveDoes)
{
    Target behind(scene, eng::Rect(0, 0, 640, 1136));
    auto* modal = ModalLayer::create(Vec2::ZERO, 128);
    scene->addChild(modal);
    // Added after the layer, so it stands above the cover and gets its touches first.
    Target button(scene, eng::Rect(200, 500, 100, 60));

    // Only the last point falls on the button, which spans 200 to 300 by 500 to 560; the other
    // three meet the cover.
    for (const Vec2 point : {Vec2(5, 5), Vec2(320, 568), Vec2(635, 1130), Vec2(250, 530)})
        tap(point);
    EXPECT_EQ(behind.touches, 0);
    EXPECT_EQ(button.touches, 1);

    modal->removeFromParent();
    tap(Vec2(320, 568));
    EXPECT_EQ(behind.touches, 1) << "the cover's listener leaves with it";
}

TEST_F(ModalLayerTest, ALoweredCoverLetsTouchesAboveItThroughUnlessTold)
{
    Target behind(scene, eng::Rect(0, 0, 640, 1136));
    auto* modal = ModalLayer::create(Vec2(0, -420), 128);
    scene->addChild(modal);

    tap(Vec2(320, 1000)); // above the cover's top edge at 716
    tap(Vec2(320, 300));
    EXPECT_EQ(behind.touches, 1);

    // Now the layer also stops touches outside the cover, so the count stays at 1.
    modal->buttonTouchEnable(true);
    tap(Vec2(320, 1000));
    EXPECT_EQ(behind.touches, 1);
}

TEST_F(ModalLayerTest, CoverIsBlackWithItsAlphaAndFadesWithTheLayer)
{
    // Only the low eight bits of the alpha count: 384 - 256 = 128.
    const std::pair<int, int> alphas[] = {{128, 128}, {255, 255}, {384, 128}};
    for (const auto& [given, opacity] : alphas) {
        auto* modal = ModalLayer::create(Vec2::ZERO, given);
        EXPECT_EQ(modal->getCover()->getOpacity(), opacity) << given;
        EXPECT_EQ(modal->getCover()->getColor(), eng::Color3B::BLACK);
        EXPECT_EQ(modal->getCover()->getBoundingBox().size, eng::Size(640, 1136));
    }

    auto* modal = ModalLayer::create(Vec2::ZERO, 128);
    scene->addChild(modal);
    modal->fadeIn(0.3f);
    // The layer is clear at once, before any frame runs, so the cover never flashes.
    EXPECT_EQ(modal->getCover()->getDisplayedOpacity(), 0);
    // 0.35 seconds is 21 frames, three more than the fade needs.
    fixture::runSeconds(0.35);
    EXPECT_EQ(modal->getOpacity(), 255);
    EXPECT_EQ(modal->getCover()->getDisplayedOpacity(), 128);

    modal->fadeOut(0.3f);
    fixture::runSeconds(0.35);
    EXPECT_EQ(modal->getOpacity(), 0);
}

} // namespace
