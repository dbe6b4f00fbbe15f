#pragma once
// The status menu, opened from the button bar's menu button into the main scene's
// menu container. A panel slides up under the HUD with a list of 13 cells: the
// posting bonus and the review request, the item stock with the entries that open
// the item popups, the maker's other apps, the reward-code entry, nine statistics
// and the last five raids. Cells are rebuilt one at a time when the values behind
// them change ("CELLGE166A", or the per-frame check of the counters).
//
// The menu is the shutter frame without a fixed header (its headers are cells),
// its list's data source and delegate; the popups it opens are its children and go
// with it.

#include "menus/MenuShutterLayer.h"
#include "state/ModelSignal.h"

#include <string>

namespace eng {
namespace ui {
class Button;
}
} // namespace eng

class MenuStatusLayer : public MenuShutterLayer {
public:
    static constexpr int kCellCount = 13;
    // Where the cells of the two first rows change with the layout.
    static constexpr float kPostRowHeight = 140.f;
    static constexpr float kItemRowHeight = 114.f;
    static constexpr float kReservationRowHeight = 132.f;
    static constexpr float kAppsRowHeight = 368.f;

    static MenuStatusLayer* create();
    bool init() override;
    ~MenuStatusLayer() override;

    // The per-frame check of the counters behind the statistics and the bonus.
    void update(float dt) override;
    void showCounters();

    // The height of cell `index` for the current layout.
    [[nodiscard]] static float cellHeight(int index);

    // ---- The list --------------------------------------------------------------
    std::ptrdiff_t numberOfCellsInTableView(eng::ui::TableView* table) override;
    eng::Size tableCellSizeForIndex(eng::ui::TableView* table, std::ptrdiff_t index) override;
    eng::ui::TableViewCell* tableCellAtIndex(eng::ui::TableView* table, std::ptrdiff_t index) override;

protected:
    [[nodiscard]] bool isCloseAreaBlocked() const override;

private:
    void refreshCell(int index);
    void onRefreshCell(int index);

    // The cells (MenuStatusCells.cpp).
    eng::Node* makeCell0();
    eng::Node* makeCell1();
    eng::Node* makeCell2(int index);
    eng::Node* makeCell3();
    void addPostingState(eng::Node& cell);
    float addAppsRow(eng::Node& cell, float bottom);
    float addReservationRow(eng::Node& cell, float bottom);
    float addItemRows(eng::Node& cell, float bottom);
    float addPostRow(eng::Node& cell, float bottom);
    eng::ui::Button* addListButton(eng::Node& cell, const std::string& frame, eng::Vec2 position,
                                   const std::string& pressed = "");

    // What the buttons do (MenuStatusActions.cpp).
    void onRecommendedApps();
    void onOurApps();
    void closeOurApps(eng::ui::Button* closeButton);
    void onReservation();
    void onItemEntry(int item);
    void onPost();
    void onReview();

    eng::Node* ourApps_ = nullptr;

    // What the cells showed when they were built, to notice changes.
    double peaceTotal_ = 0.0;
    int enemyIn_ = 0;
    int enemyAttack_ = 0;
    int bonusSeconds_ = 0;
    std::vector<ModelConnection> modelChanges_;
};
