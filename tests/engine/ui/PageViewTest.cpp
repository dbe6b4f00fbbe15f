/*
 * Drives a three-page view with made-up touches and stepped frames, then checks where its pages
 * come to rest and which turns it reports. The fixture is a template over the view class, so the
 * same set-up serves the stock release rule and a subclass that replaces it. An event listener
 * writes the index current at that moment into a shared list. Most tests drag first and then run
 * 30 frames, half a second, so that the slide has ended before the index and page position are
 * read.
 */
#include "engine/ui/PageView.h"

#include "WidgetFixture.h"
#include "engine/base/CreateFunc.h"
#include "engine/event/Touch.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"

#include <vector>

namespace eng::ui {
namespace {

// A release rule like the game's: 100 points turn the page, whatever its width,
// and pulling past either end snaps back at once.
class HundredPointPageView final : public PageView {
public:
    static HundredPointPageView* create() { return create_func<HundredPointPageView>::create(); }
    int releases = 0;

protected:
    // Judges by how far the current page has been pulled from its resting place at x 0. A pull
    // strictly inside 100 points slides back. Otherwise the finger's direction picks the
    // neighbour, unless there is none on that side.
    void handleReleaseLogic(Touch* touch) override
    {
        ++releases;
        const float x = getCurrentPagePositionX();
        if (x > -100.f && x < 100.f) {
            scrollToPage(getCurrentPageIndex());
            return;
        }
        // The direction comes from where the finger started and where it is now; x alone only
        // tells how far the page went.
        const bool wentLeft = touch->getLocation().x < touch->getStartLocation().x;
        // The count is made signed before the subtraction so that it compares with the signed page
        // index; a view without pages would give -1.
        const auto last = static_cast<std::ptrdiff_t>(getPageCount()) - 1;
        // Moving by -x undoes the pull without a slide: at x -120 the pages move 120 to the right
        // and the last page is back at 0.
        if (wentLeft && getCurrentPageIndex() == last) return movePagesBy(-x);
        if (!wentLeft && getCurrentPageIndex() == 0) return movePagesBy(-x);
        scrollToPage(getCurrentPageIndex() + (wentLeft ? 1 : -1));
    }
};

// TEST_F builds a class name out of the fixture's name, so a template cannot be passed to it
// directly and each view class needs an alias.
template <class View> class PageViewTest : public testing::WidgetTest {
protected:
    void SetUp() override
    {
        // The base goes first because it creates the scene that the view is added to below.
        WidgetTest::SetUp();
        view = View::create();
        view->setContentSize(Size(600.f, 400.f));
        view->setPosition(20.f, 100.f);
        for (int i = 0; i < 3; ++i)
            view->addPage(Layout::create());
        view->addEventListener([this](Ref*, PageView::EventType) { turns.push_back(view->getCurrentPageIndex()); });
        scene->addChild(view);
    }

    View* view = nullptr;
    std::vector<std::ptrdiff_t> turns;
};

using DefaultPageViewTest = PageViewTest<PageView>;
using CustomPageViewTest = PageViewTest<HundredPointPageView>;

TEST_F(DefaultPageViewTest, PagesSitSideBySideAndLayoutsTakeTheViewsSize)
{
    EXPECT_FLOAT_EQ(view->getPage(1)->getPositionX(), 600.f);
    EXPECT_EQ(view->getPage(2)->getContentSize(), Size(600.f, 400.f));
}

TEST_F(DefaultPageViewTest, ALongDragTurnsThePageAndReportsItOnce)
{
    // Twenty moves of 20 points each, well past half of the 600 point page.
    drag({500.f, 300.f}, {100.f, 300.f}, 20); // slow, 400 points left
    frames(30);
    EXPECT_EQ(view->getCurrentPageIndex(), 1);
    EXPECT_FLOAT_EQ(view->getPage(1)->getPositionX(), 0.f);
    EXPECT_EQ(turns, std::vector<std::ptrdiff_t>{1});
}

TEST_F(DefaultPageViewTest, AButtonOnAPageTakesATapAfterTheDragThatBroughtItIn)
{
    int presses = 0;
    Button* button = Button::create("btn_m_on.png", "", "", TextureResType::LOCAL);
    button->setContentSize(Size(200.f, 80.f));
    button->setPosition(300.f, 200.f);
    button->addClickEventListener([&presses](Ref*) { ++presses; });
    view->getPage(1)->addChild(button);
    drag({500.f, 300.f}, {100.f, 300.f}, 20);
    frames(30);
    ASSERT_EQ(view->getCurrentPageIndex(), 1);
    // The view starts at (20, 100), so this is (300, 200) on the page, the button's middle. It
    // hits only if page 1 has come to rest at x 0.
    tap({320.f, 300.f}); // the button, 20 points into the view
    EXPECT_EQ(presses, 1);
}

TEST_F(DefaultPageViewTest, AShortSlowDragSlidesBackWithoutAnEvent)
{
    // The same 100 points that turn the page under the replaced rule are too few here, at little
    // more than 3 points a frame.
    drag({400.f, 300.f}, {300.f, 300.f}, 30);
    frames(30);
    EXPECT_EQ(view->getCurrentPageIndex(), 0);
    EXPECT_FLOAT_EQ(view->getPage(0)->getPositionX(), 0.f);
    EXPECT_TRUE(turns.empty());
}

TEST_F(DefaultPageViewTest, AnUprightSwipeLeavesThePagesAlone)
{
    touch(TouchPhase::Began, {300.f, 150.f});
    for (int i = 1; i <= 10; ++i) {
        frames(1);
        // Ten moves add up to 20 points across and 330 up, ending at (320, 480), where the finger
        // lifts.
        touch(TouchPhase::Moved, {300.f + 2.f * i, 150.f + 33.f * i});
    }
    EXPECT_TRUE(view->wasTouchDragged()) << "still a drag for the buttons on the page";
    touch(TouchPhase::Ended, {320.f, 480.f});
    frames(1);
    EXPECT_FLOAT_EQ(view->getPage(0)->getPositionX(), 0.f);
    EXPECT_FALSE(view->wasTouchDragged()) << "the drag is over";
}

TEST_F(DefaultPageViewTest, ScrollingOutsideThePagesIsIgnoredAndJumpingReportsNothing)
{
    // The valid pages are 0 to 2, so 3 and -1 are the nearest wrong indexes on either side.
    view->scrollToPage(3);
    view->scrollToPage(-1);
    frames(30);
    EXPECT_EQ(view->getCurrentPageIndex(), 0);
    view->setCurrentPageIndex(2);
    EXPECT_FLOAT_EQ(view->getPage(2)->getPositionX(), 0.f);
    view->scrollToPage(1);
    frames(30);
    // Only the scroll to page 1 is in the list; the jump to page 2 and the two refused scrolls
    // left nothing.
    EXPECT_EQ(turns, std::vector<std::ptrdiff_t>{1});
}

TEST_F(CustomPageViewTest, AReplacedReleaseRuleDecides)
{
    struct Case {
        float distance; // negative: towards the next page
        std::ptrdiff_t start;
        std::ptrdiff_t expected;
        bool atOnce;
    };
    const Case cases[] = {
        {-100.f, 0, 1, false}, // exactly 100 turns
        {-99.f, 0, 0, false},  // 99 slides back
        {120.f, 1, 0, false},  // right, back to the previous page
        {120.f, 0, 0, true},   // right on the first page: back at once
        {-120.f, 2, 2, true},  // left on the last page: back at once
    };
    for (const Case& c : cases) {
        view->setCurrentPageIndex(c.start);
        turns.clear();
        // Slow enough that no flick counts; the drag starts past the slop at once.
        drag({300.f, 300.f}, {300.f + c.distance, 300.f}, 1);
        // Only one frame has run since the finger lifted, too few for a slide to finish, so x 0
        // here means the page was put back directly.
        if (c.atOnce) {
            EXPECT_FLOAT_EQ(view->getPage(c.start)->getPositionX(), 0.f) << c.distance;
        }
        frames(30);
        EXPECT_EQ(view->getCurrentPageIndex(), c.expected) << c.distance << " from page " << c.start;
        EXPECT_FLOAT_EQ(view->getPage(c.expected)->getPositionX(), 0.f);
    }
    // One release for each of the five cases: the rule runs once per drag, also where the page
    // stays.
    EXPECT_EQ(view->releases, 5);
}

} // namespace
} // namespace eng::ui
