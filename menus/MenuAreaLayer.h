#pragma once
// The area menu, where peace is spent: the twelve playable areas with their level
// and production rate, each row with a button that opens the level-up popup of its
// area. Rows follow the peace count every frame, so a row's title switches as soon
// as its next level becomes affordable or a level is bought.
//
// During a story replay the rows stand still and area 1's row offers the level-up
// (the replayed tutorial levels it up for free).

#include "menus/MenuShutterLayer.h"
#include "state/ModelSignal.h"

#include <array>
#include <string>

class MenuAreaLayer : public MenuShutterLayer {
public:
    static constexpr int kFirstArea = 1;
    static constexpr int kAreaCount = 12;
    // Children of a row's background, by tag.
    static constexpr int kRowBackgroundTag = 100;
    static constexpr int kRowNameTag = 101;
    static constexpr int kRowLevelTag = 102;
    static constexpr int kRowRateTag = 103;
    static constexpr int kRowButtonTag = 104;
    static constexpr int kMaxLevel = 100;

    static MenuAreaLayer* create();
    bool init() override;

    // Whether the area is cleared or is the one being played.
    static bool isAreaOpen(int area);

    std::ptrdiff_t numberOfCellsInTableView(eng::ui::TableView* table) override;
    eng::ui::TableViewCell* tableCellAtIndex(eng::ui::TableView* table, std::ptrdiff_t index) override;

protected:
    [[nodiscard]] bool isCloseAreaBlocked() const override;
    void onCloseAreaTouched() override;

private:
    void onRowButton(int area);
    void refreshRows();
    // The level, rate and button title of row `index` as they are now.
    void showRowState(eng::Node& background, int index) const;
    // What a row's button says: the price of the next level, what is missing for it,
    // or why the area cannot be levelled.
    static std::string rowButtonTitle(int area, bool open, bool offersLevelUp);

    std::array<bool, kAreaCount> affordable_{};
    std::array<int, kAreaCount> shownLevel_{};
    double shownPeace_ = -1.0;
    std::vector<ModelConnection> modelChanges_;
};
