#pragma once
// A vertical list of rows of any height, made on demand by a data source: only the
// rows in (or next to) the window exist; rows that scroll out are handed back and
// may be reused through `dequeueCell`. A touch that turns into a drag never counts
// as a tap on a row.

#include "engine/ui/ScrollView.h"
#include "engine/ui/TableViewCell.h"

#include <cstddef>
#include <vector>

namespace eng::ui {

class TableView;

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual std::ptrdiff_t numberOfCellsInTableView(TableView* table) = 0;
    virtual Size tableCellSizeForIndex(TableView* table, std::ptrdiff_t index) = 0;
    // A new cell, or one from `table->dequeueCell()`, filled for `index`.
    virtual TableViewCell* tableCellAtIndex(TableView* table, std::ptrdiff_t index) = 0;
};

class TableViewDelegate : public ScrollViewDelegate {
public:
    // A touch began and ended on the cell without dragging the list.
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) { (void)table, (void)cell; }
    // A touch went down on the cell / left it (lifted or turned into a drag).
    virtual void tableCellHighlight(TableView* table, TableViewCell* cell) { (void)table, (void)cell; }
    virtual void tableCellUnhighlight(TableView* table, TableViewCell* cell) { (void)table, (void)cell; }
    // The cell scrolled out and is about to wait for reuse.
    virtual void tableCellWillRecycle(TableView* table, TableViewCell* cell) { (void)table, (void)cell; }
};

class TableView : public ScrollView {
public:
    using ScrollView::init;
    enum class VerticalFillOrder { TOP_DOWN, BOTTOM_UP };

    // Both are borrowed and must outlive the table (or be unset).
    static TableView* create(TableViewDataSource* dataSource, Size viewSize);
    bool init(Size viewSize, Node* container) override;
    ~TableView() override;
    // A table that was never loaded loads itself when it enters the scene.
    void onEnter() override;

    void setDataSource(TableViewDataSource* dataSource) { dataSource_ = dataSource; }
    [[nodiscard]] TableViewDataSource* getDataSource() const { return dataSource_; }
    // Also becomes the scroll view's delegate.
    void setDelegate(TableViewDelegate* delegate);
    [[nodiscard]] TableViewDelegate* getTableDelegate() const { return tableDelegate_; }

    void setVerticalFillOrder(VerticalFillOrder order);
    [[nodiscard]] VerticalFillOrder getVerticalFillOrder() const { return fillOrder_; }

    // Asks the data source again for everything and shows the first row.
    void reloadData();
    // Rebuilds one row if it is on screen (its place and size are kept).
    void updateCellAtIndex(std::ptrdiff_t index);
    // The cell showing `index`, or null when that row is not on screen.
    [[nodiscard]] TableViewCell* cellAtIndex(std::ptrdiff_t index) const;
    // A cell that scrolled out, ready for reuse, or null.
    TableViewCell* dequeueCell();
    [[nodiscard]] std::ptrdiff_t numberOfCells() const { return static_cast<std::ptrdiff_t>(cellStarts_.size()) - 1; }
    // Where row `index` sits in the container (its bottom-left corner).
    [[nodiscard]] Vec2 offsetFromIndex(std::ptrdiff_t index) const;

protected:
    void onScrolled() override;
    void onTouchBeganInContainer(Vec2 point) override;
    void onTouchTapped(Vec2 point) override;
    void onTouchBecameDrag() override;

private:
    void computeCellPositions();
    void layoutVisibleCells();
    void showCell(std::ptrdiff_t index);
    void recycle(TableViewCell* cell);
    [[nodiscard]] std::ptrdiff_t indexAtContainerPoint(Vec2 point) const;
    [[nodiscard]] float rowBottom(std::ptrdiff_t index) const;
    void unhighlight();

    TableViewDataSource* dataSource_ = nullptr;
    TableViewDelegate* tableDelegate_ = nullptr;
    VerticalFillOrder fillOrder_ = VerticalFillOrder::TOP_DOWN;
    // cellStarts_[i]: distance from the list's first edge to row i; one extra entry
    // holds the total height.
    std::vector<float> cellStarts_{0.f};
    // Rows on screen (retained by the container) and cells waiting for reuse
    // (retained here).
    std::vector<TableViewCell*> cellsUsed_;
    std::vector<TableViewCell*> cellsFree_;
    TableViewCell* highlighted_ = nullptr;
    bool layingOut_ = false;
    bool loaded_ = false;
};

} // namespace eng::ui
