/*
 * Checks a scroll bar built for a scroll view: its place in the view's parent, the length and
 * position of its picture for a given content length and offset, and its fading. The fixture makes
 * a new view through listOf, which moves a vertical list to its top before the bar is created.
 * Tests then change the offset or the content size and call refresh before they read the bar
 * again. The numbers rest on a window 300 wide and 500 high.
 */
#include "menus/ScrollBarView.h"

#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/ScrollView.h"
#include "support/FrameSteps.h"
#include "support/WidgetScene.h"

#include <gtest/gtest.h>

namespace {

using eng::Size;
using eng::Vec2;

// A vertical list window of 500 points at (40, 100) in a panel, scrolled by hand.
class ScrollBarViewTest : public fixture::WidgetSceneTest {
protected:
    void SetUp() override
    {
        WidgetSceneTest::SetUp();
        panel = eng::Node::create();
        scene->addChild(panel);
    }

    ScrollBarView* listOf(float contentLength, ScrollBarView::BarType type = ScrollBarView::kVerticalInside)
    {
        view = eng::ui::ScrollView::create(Size(300, 500));
        // Counts on both vertical values of BarType coming before the horizontal ones.
        const bool vertical = type <= ScrollBarView::kVerticalOutside;
        view->setDirection(vertical ? eng::ui::ScrollView::Direction::VERTICAL
                                    : eng::ui::ScrollView::Direction::HORIZONTAL);
        view->setContainerSize(vertical ? Size(300, contentLength) : Size(contentLength, 500));
        view->setPosition(40, 100);
        panel->addChild(view);
        // The vertical offset runs from 500 - contentLength at the top to 0 at the bottom, so a
        // list of 1000 starts at -500. Horizontal views stay at offset 0, their left end.
        if (vertical) scrollTo(500 - contentLength); // the top of the list
        return ScrollBarView::create(view, type);
    }
    void scrollTo(float offsetY) { view->setContentOffset(Vec2(0, offsetY)); }
    float barY(ScrollBarView* bar) const { return bar->getBar()->getPositionY(); }
    float barHeight(ScrollBarView* bar) const { return bar->getBar()->getContentSize().height; }

    eng::Node* panel = nullptr;
    eng::ui::ScrollView* view = nullptr;
};

TEST_F(ScrollBarViewTest, SitsBesideTheViewInItsParentByType)
{
    // With the view at (40, 100) and 300 wide, its right edge is x = 340: the outside bar starts
    // there and the inside bar 10 points before it. The horizontal bars lie 11 points above or
    // below y = 100.
    const std::pair<ScrollBarView::BarType, Vec2> places[] = {
        {ScrollBarView::kVerticalInside, {330, 100}},
        {ScrollBarView::kVerticalOutside, {340, 100}},
        {ScrollBarView::kHorizontalInside, {40, 111}},
        {ScrollBarView::kHorizontalOutside, {40, 89}},
    };
    for (const auto& [type, place] : places) {
        ScrollBarView* bar = listOf(1000, type);
        ASSERT_NE(bar, nullptr) << type;
        EXPECT_EQ(bar->getParent(), panel) << type;
        EXPECT_EQ(bar->getTag(), ScrollBarView::kTag);
        EXPECT_EQ(bar->getLocalZOrder(), ScrollBarView::kTag);
        EXPECT_EQ(bar->getPosition(), place) << type;
        EXPECT_TRUE(bar->isVisible());
        // The bar is a sibling of the view, so clearing the panel removes both before the next
        // type is tried.
        panel->removeAllChildren();
    }
}

TEST_F(ScrollBarViewTest, ALongerListShowsABarOfItsShareAtTheTopThenTheBottom)
{
    // The share is 500 * 500 / 1000 = 250, which leaves 500 - 250 = 250 points of travel, so the
    // bar starts at y = 250.
    ScrollBarView* bar = listOf(1000); // twice the window: a bar of half its length
    EXPECT_FLOAT_EQ(bar->getBarLength(), 250);
    EXPECT_FLOAT_EQ(barHeight(bar), 250);
    EXPECT_FLOAT_EQ(barY(bar), 250) << "the top of the list puts the bar at the top";
    EXPECT_FLOAT_EQ(bar->getBar()->getPositionX(), 1);

    // Half of the way from -500 to 0, hence half of the 250 points of travel: 125.
    scrollTo(-250);
    bar->refresh();
    EXPECT_FLOAT_EQ(barY(bar), 125);
    scrollTo(0);
    bar->refresh();
    EXPECT_FLOAT_EQ(barY(bar), 0);
}

TEST_F(ScrollBarViewTest, NoBarWhileTheListFitsItsWindow)
{
    // An empty list, a shorter one and an exact fit; 500 in a window of 500 still counts as
    // fitting.
    for (const float length : {0.f, 300.f, 500.f}) {
        ScrollBarView* bar = listOf(length);
        EXPECT_FALSE(bar->isVisible()) << length;
        bar->refresh();
        EXPECT_FALSE(bar->isVisible()) << length;
        panel->removeAllChildren();
    }
    ScrollBarView* bar = listOf(400);
    // The same bar must notice the new length on refresh and appear without being created again,
    // with 250000 / 900, about 277.8 points.
    view->setContainerSize(Size(300, 900)); // rows were added
    bar->refresh();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_NEAR(barHeight(bar), 500.f * 500.f / 900.f, 0.01f);
}

TEST_F(ScrollBarViewTest, AVeryLongListKeepsTheMinimumPictureButPlacesByTheShortLength)
{
    // The computed length stays 500 * 500 / 50000 = 5 while the picture stops shrinking at 20. The
    // position uses the 5, so the top is 500 - 5 = 495 and not 480.
    ScrollBarView* bar = listOf(50000); // a bar of 5 points would be too thin to see
    EXPECT_FLOAT_EQ(bar->getBarLength(), 5);
    EXPECT_EQ(bar->getBar()->getContentSize(), Size(10, 20));
    EXPECT_FLOAT_EQ(barY(bar), 495);
    scrollTo(0);
    bar->refresh();
    EXPECT_FLOAT_EQ(barY(bar), 0);
}

TEST_F(ScrollBarViewTest, TheBounceBeyondEitherEndLeavesTheBarAtThatEnd)
{
    ScrollBarView* bar = listOf(1000);
    // The first value is the end itself; the others overshoot it by 20 and 200 points and must
    // give the same position.
    for (const float past : {-500.f, -520.f, -700.f}) {
        scrollTo(past); // pulled down past the top
        bar->refresh();
        EXPECT_FLOAT_EQ(barY(bar), 250) << past;
    }
    for (const float past : {0.f, 40.f, 300.f}) {
        scrollTo(past); // pushed up past the bottom
        bar->refresh();
        EXPECT_FLOAT_EQ(barY(bar), 0) << past;
    }
}

TEST_F(ScrollBarViewTest, FullStrengthWhileScrollingFadesHalfASecondAfterTheLastMove)
{
    ScrollBarView* bar = listOf(1000);
    fixture::runSeconds(0.9); // the first fade after creation
    EXPECT_EQ(bar->getBar()->getOpacity(), 0);

    // The steps last longer together than the half second of delay, so a refresh that did not put
    // off the pending fade would show up as a lower opacity within this loop.
    for (int step = 0; step < 60; ++step) { // a second of steady scrolling
        scrollTo(-500.f + static_cast<float>(step) * 5.f);
        bar->refresh();
        fixture::runSeconds(1.0 / 60.0);
        ASSERT_EQ(bar->getBar()->getOpacity(), 255) << step;
    }
    // Together with the last step's frame this is about 0.47 seconds after the last refresh, still
    // inside the delay. The next 0.4 seconds take it to about 0.87, by when the fade must be over.
    fixture::runSeconds(0.45);
    EXPECT_EQ(bar->getBar()->getOpacity(), 255);
    fixture::runSeconds(0.4);
    EXPECT_EQ(bar->getBar()->getOpacity(), 0);
}

TEST_F(ScrollBarViewTest, AHorizontalBarRunsAlongTheWidth)
{
    view = nullptr;
    ScrollBarView* bar = listOf(900, ScrollBarView::kHorizontalInside);
    EXPECT_FALSE(bar->isVertical());
    // The share is 300 * 300 / 900 = 100, so the bar travels from 0 to 200. Unlike the vertical
    // list, offset 0 is the start here and -600 the far end.
    EXPECT_NEAR(bar->getBar()->getContentSize().width, 300.f * 300.f / 900.f, 0.01f);
    EXPECT_FLOAT_EQ(bar->getBar()->getContentSize().height, 10);
    EXPECT_FLOAT_EQ(bar->getBar()->getPositionX(), 0);
    view->setContentOffset(Vec2(-600, 0)); // the far right end
    bar->refresh();
    EXPECT_NEAR(bar->getBar()->getPositionX(), 200.f, 0.01f);
}

} // namespace
