/*
 * Shows a scrolling list by building cells only for the rows that meet the window. reloadData
 * measures the rows through the data source into running sums, and scrolling then leads to
 * layoutVisibleCells, which recycles cells that left the range before asking for the missing ones.
 * Row positions, hit tests and the visible range are worked out from those sums and the fill
 * order. Cells on screen are kept alive by the container, while those waiting for reuse hold a
 * reference owned by the table.
 */
#include "engine/ui/TableView.h"

#include "engine/base/CreateFunc.h"

#include <algorithm>

namespace eng::ui {

namespace {

// Cells kept for reuse beyond what the data source takes back; more are let go.
constexpr std::size_t MAX_FREE_CELLS = 16;

} // namespace

TableView* TableView::create(TableViewDataSource* dataSource, Size viewSize)
{
    TableView* table = create_func<TableView>::create(viewSize, nullptr);
    if (table) table->setDataSource(dataSource);
    return table;
}

bool TableView::init(Size viewSize, Node* container)
{
    if (!ScrollView::init(viewSize, container)) return false;
    setDirection(Direction::VERTICAL);
    return true;
}

TableView::~TableView()
{
    for (TableViewCell* cell : cellsFree_)
        cell->release();
}

void TableView::setDelegate(TableViewDelegate* delegate)
{
    tableDelegate_ = delegate;
    ScrollView::setDelegate(delegate);
}

void TableView::setVerticalFillOrder(VerticalFillOrder order)
{
    if (fillOrder_ == order) return;
    fillOrder_ = order;
    if (!cellsUsed_.empty()) reloadData();
}

void TableView::onEnter()
{
    ScrollView::onEnter();
    if (!loaded_) reloadData();
}

void TableView::reloadData()
{
    // Set first, so a reload made before the table enters the scene is not repeated by onEnter.
    loaded_ = true;
    unhighlight();
    while (!cellsUsed_.empty())
        recycle(cellsUsed_.back());
    computeCellPositions();
    const Vec2 start = fillOrder_ == VerticalFillOrder::TOP_DOWN ? minContainerOffset() : maxContainerOffset();
    // With the offset already at the start there may be no scroll to react to, so the rows are
    // laid out directly.
    if (getContentOffset() == start) {
        layoutVisibleCells();
    } else {
        setContentOffset(start);
    }
}

void TableView::computeCellPositions()
{
    // Heights 40, 60 and 50 give {0, 40, 100, 150}. The leading 0 stays even without rows, so
    // back() is valid, and clamping negative heights keeps the sums in the ascending order that
    // the binary search needs.
    cellStarts_.assign(1, 0.f);
    const std::ptrdiff_t count =
        dataSource_ ? std::max<std::ptrdiff_t>(0, dataSource_->numberOfCellsInTableView(this)) : 0;
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        const float height = std::max(0.f, dataSource_->tableCellSizeForIndex(this, i).height);
        cellStarts_.push_back(cellStarts_.back() + height);
    }
    setContainerSize(Size(getViewSize().width, cellStarts_.back()));
}

// The index must name an existing row, since entry i + 1 is read. For starts {0, 40, 100, 150},
// row 0 has its bottom at 110 when filled top-down and at 0 when filled bottom-up.
float TableView::rowBottom(std::ptrdiff_t index) const
{
    const auto i = static_cast<std::size_t>(index);
    if (fillOrder_ == VerticalFillOrder::TOP_DOWN) return cellStarts_.back() - cellStarts_[i + 1];
    return cellStarts_[i];
}

Vec2 TableView::offsetFromIndex(std::ptrdiff_t index) const
{
    if (index < 0 || index >= numberOfCells()) return Vec2::ZERO;
    return {0.f, rowBottom(index)};
}

std::ptrdiff_t TableView::indexAtContainerPoint(Vec2 point) const
{
    const float total = cellStarts_.back();
    if (point.y < 0.f || point.y > total || point.x < 0.f || point.x > getViewSize().width) return -1;
    const float fromFirst = fillOrder_ == VerticalFillOrder::TOP_DOWN ? total - point.y : point.y;
    // With starts {0, 40, 100, 150} filled top-down, y = 120 is 30 from the first edge; the first
    // larger start is entry 1, so the row is 0. At y = 0 the search runs off the end and gives 3,
    // which the clamp brings back to row 2.
    const auto after = std::upper_bound(cellStarts_.begin(), cellStarts_.end(), fromFirst);
    const auto index = static_cast<std::ptrdiff_t>(after - cellStarts_.begin()) - 1;
    return std::clamp<std::ptrdiff_t>(index, 0, numberOfCells() - 1);
}

TableViewCell* TableView::cellAtIndex(std::ptrdiff_t index) const
{
    for (TableViewCell* cell : cellsUsed_) {
        if (cell->getIdx() == index) return cell;
    }
    return nullptr;
}

TableViewCell* TableView::dequeueCell()
{
    if (cellsFree_.empty()) return nullptr;
    TableViewCell* cell = cellsFree_.back();
    cellsFree_.pop_back();
    // Passes the free list's reference to the autorelease pool, so the cell lives long enough for
    // the data source to return it and the container to retain it.
    cell->autorelease();
    return cell;
}

void TableView::recycle(TableViewCell* cell)
{
    if (cell == highlighted_) unhighlight();
    // Told before the cell is detached and reset, so the delegate can still read its index.
    if (tableDelegate_) tableDelegate_->tableCellWillRecycle(this, cell);
    cellsUsed_.erase(std::remove(cellsUsed_.begin(), cellsUsed_.end(), cell), cellsUsed_.end());
    // The container may hold the last reference, so one is taken before removal. It then becomes
    // the free list's own, or is released when that list is full.
    cell->retain();
    cell->removeFromParentAndCleanup(true);
    cell->reset();
    if (cellsFree_.size() < MAX_FREE_CELLS) {
        cellsFree_.push_back(cell);
    } else {
        cell->release();
    }
}

void TableView::showCell(std::ptrdiff_t index)
{
    TableViewCell* cell = dataSource_->tableCellAtIndex(this, index);
    // Without a cell the row stays blank, and the next layout asks for it again.
    if (!cell) return;
    cell->setIdx(index);
    cell->setAnchorPoint(Vec2::ZERO);
    cell->setPosition(offsetFromIndex(index));
    if (cell->getParent() != getContainer()) {
        if (cell->getParent()) cell->removeFromParentAndCleanup(false);
        getContainer()->addChild(cell);
    }
    cellsUsed_.push_back(cell);
}

void TableView::layoutVisibleCells()
{
    // Data source and delegate calls made below could scroll the table; a nested layout would
    // change cellsUsed_ while it is being walked.
    if (layingOut_ || !dataSource_) return;
    layingOut_ = true;
    // An offset of -300 with a view 200 high shows container heights 300 to 500.
    const float bottom = -getContentOffset().y;
    const float top = bottom + getViewSize().height;
    std::ptrdiff_t first = numberOfCells();
    std::ptrdiff_t last = -1;
    for (std::ptrdiff_t i = 0; i < numberOfCells(); ++i) {
        const float low = rowBottom(i);
        const float high =
            low + (cellStarts_[static_cast<std::size_t>(i) + 1] - cellStarts_[static_cast<std::size_t>(i)]);
        // Both edges are inclusive, so a row that only touches the window is built too. If no row
        // matches, first stays above last: every cell is recycled and none is shown.
        if (high >= bottom && low <= top) {
            first = std::min(first, i);
            last = std::max(last, i);
        }
    }
    // Gathered in a separate list because recycle erases from cellsUsed_, which would break this
    // loop.
    std::vector<TableViewCell*> outside;
    for (TableViewCell* cell : cellsUsed_) {
        if (cell->getIdx() < first || cell->getIdx() > last) outside.push_back(cell);
    }
    for (TableViewCell* cell : outside)
        recycle(cell);
    for (std::ptrdiff_t i = first; i <= last; ++i) {
        if (!cellAtIndex(i)) showCell(i);
    }
    layingOut_ = false;
}

void TableView::updateCellAtIndex(std::ptrdiff_t index)
{
    if (index < 0 || index >= numberOfCells() || !dataSource_) return;
    if (TableViewCell* cell = cellAtIndex(index)) {
        // Recycled first, so the data source can dequeue this same cell and refill it.
        recycle(cell);
        showCell(index);
    }
}

void TableView::onScrolled() { layoutVisibleCells(); }

void TableView::onTouchBeganInContainer(Vec2 point)
{
    unhighlight();
    TableViewCell* cell = cellAtIndex(indexAtContainerPoint(point));
    if (!cell) return;
    highlighted_ = cell;
    if (tableDelegate_) tableDelegate_->tableCellHighlight(this, cell);
}

void TableView::onTouchTapped(Vec2 point)
{
    TableViewCell* touched = highlighted_;
    unhighlight();
    // The null test matters because cellAtIndex also gives null for a point off the rows. A cell
    // recycled during the touch has already cleared highlighted_, so it cannot count as tapped.
    if (touched && touched == cellAtIndex(indexAtContainerPoint(point)) && tableDelegate_) {
        tableDelegate_->tableCellTouched(this, touched);
    }
}

void TableView::onTouchBecameDrag() { unhighlight(); }

void TableView::unhighlight()
{
    TableViewCell* cell = highlighted_;
    // Cleared before the callback, so a delegate that reloads the table does not trigger a second
    // unhighlight.
    highlighted_ = nullptr;
    if (cell && tableDelegate_) tableDelegate_->tableCellUnhighlight(this, cell);
}

} // namespace eng::ui
