/*
 * Checks a scrolling list through a 400 by 500 window onto fifty rows. One object acts as both
 * data source and delegate, counting the cells asked for and the scrolls reported, and noting
 * which rows were touched. The fixture loads the list and puts the scroll count back to zero, so
 * each test sees only what its own touches cause.
 */
#include "engine/ui/TableView.h"

#include "WidgetFixture.h"

#include <vector>

namespace eng::ui {
namespace {

// Fifty rows of 100 points, tallest first row of 150; remembers what it was asked.
class Rows final : public TableViewDataSource, public TableViewDelegate {
public:
    std::vector<std::ptrdiff_t> touched;
    int made = 0;
    int scrolls = 0;

    std::ptrdiff_t numberOfCellsInTableView(TableView*) override { return 50; }
    // The taller first row means that positions cannot be index times 100: row 1 starts 150 below
    // the top and row 2 starts at 250.
    Size tableCellSizeForIndex(TableView*, std::ptrdiff_t index) override
    {
        return {400.f, index == 0 ? 150.f : 100.f};
    }
    TableViewCell* tableCellAtIndex(TableView* table, std::ptrdiff_t) override
    {
        // Counts every request, whether a recycled cell or a new one answers it.
        ++made;
        TableViewCell* cell = table->dequeueCell();
        return cell ? cell : TableViewCell::create();
    }
    void tableCellTouched(TableView*, TableViewCell* cell) override { touched.push_back(cell->getIdx()); }
    void scrollViewDidScroll(ScrollView*) override { ++scrolls; }
};

class TableViewTest : public testing::WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        table = TableView::create(&rows, Size(400.f, 500.f));
        table->setDelegate(&rows);
        table->setPosition(100.f, 200.f); // the window spans y 200 … 700 on screen
        scene->addChild(table);
        table->reloadData();
        // Last, so that scrolling reported while the list was being set up is not counted.
        rows.scrolls = 0;
    }

    // A member, since the table is given pointers to it; TearDown resets the director before the
    // fixture's members are destroyed.
    Rows rows;
    TableView* table = nullptr;
};

TEST_F(TableViewTest, StartsAtTheTopWithOnlyTheRowsInView)
{
    // The content is 5050 high, so showing its top in a 500 high window takes an offset of -4550.
    EXPECT_FLOAT_EQ(table->getContainerSize().height, 150.f + 49 * 100.f);
    EXPECT_FLOAT_EQ(table->getContentOffset().y, 500.f - table->getContainerSize().height);
    ASSERT_NE(table->cellAtIndex(0), nullptr);
    ASSERT_NE(table->cellAtIndex(4), nullptr);
    EXPECT_EQ(table->cellAtIndex(6), nullptr);
    // Row 4 covers 450 to 550 below the top and crosses the window's edge at 500; row 5 starts at
    // 550 and gets no cell.
    EXPECT_EQ(table->getContainer()->getChildrenCount(), 5u) << "rows 0 to 4 reach into the window";
}

TEST_F(TableViewTest, ATapTouchesTheRowUnderTheFinger)
{
    tap({300.f, 690.f}); // near the top: row 0 (150 high)
    tap({300.f, 500.f}); // 200 below the top: row 1
    EXPECT_EQ(rows.touched, (std::vector<std::ptrdiff_t>{0, 1}));
}

TEST_F(TableViewTest, ADragScrollsAndNeverTouchesARow)
{
    const float before = table->getContentOffset().y;
    drag({300.f, 300.f}, {300.f, 600.f});
    EXPECT_TRUE(rows.touched.empty());
    // The finger rises 300 points and the content with it. The check leaves 50 points of slack,
    // yet 250 is still more than row 0's height of 150.
    EXPECT_GT(table->getContentOffset().y, before + 250.f);
    EXPECT_GT(rows.scrolls, 0);
    EXPECT_EQ(table->cellAtIndex(0), nullptr) << "row 0 scrolled out and was recycled";
}

TEST_F(TableViewTest, MovementWithinTheSlopStillCountsAsATap)
{
    touch(TouchPhase::Began, {300.f, 690.f});
    // 5 across and 6 down, just under 8 points in all.
    touch(TouchPhase::Moved, {305.f, 684.f});
    touch(TouchPhase::Ended, {305.f, 684.f});
    EXPECT_EQ(rows.touched, std::vector<std::ptrdiff_t>{0});
    EXPECT_FALSE(table->isTouchMoved());
}

TEST_F(TableViewTest, PulledPastTheTopItSpringsBack)
{
    const float top = table->getContentOffset().y;
    drag({300.f, 600.f}, {300.f, 300.f}); // pulls the first row down past the top
    // Read one frame after the release, while the list is still on its way back.
    EXPECT_LT(table->getContentOffset().y, top);
    frames(60);
    EXPECT_FLOAT_EQ(table->getContentOffset().y, top);
}

TEST_F(TableViewTest, TouchesOutsideTheWindowAreNotTheTables)
{
    tap({300.f, 150.f});
    // Starts 50 points above the window's top edge at y 700, as the tap before it lies 50 below
    // the bottom edge at y 200.
    drag({300.f, 750.f}, {300.f, 1000.f});
    EXPECT_TRUE(rows.touched.empty());
    EXPECT_EQ(rows.scrolls, 0);
}

TEST_F(TableViewTest, UpdatingARowRebuildsItInPlace)
{
    TableViewCell* old = table->cellAtIndex(2);
    // Copied before the update, because the old cell may be recycled and placed elsewhere.
    const Vec2 place = old->getPosition();
    const int madeBefore = rows.made;
    table->updateCellAtIndex(2);
    EXPECT_EQ(rows.made, madeBefore + 1);
    ASSERT_NE(table->cellAtIndex(2), nullptr);
    EXPECT_EQ(table->cellAtIndex(2)->getPosition(), place);
    // Row 40 starts 4050 points below the top, far outside the 500 on show.
    table->updateCellAtIndex(40); // off screen: nothing to rebuild
    EXPECT_EQ(rows.made, madeBefore + 1);
}

} // namespace
} // namespace eng::ui
