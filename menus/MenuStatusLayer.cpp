/*
 * Runs the status menu's list: it gives the table its cells and their heights, and rebuilds single
 * cells when the values behind them change. Changes arrive in three ways: model signals lead to
 * showCounters, the per-frame update watches the posting countdown, and a custom event names a
 * cell or asks for the whole list. The last seen values are kept in members, and a cell is rebuilt
 * when a value differs from its own. Heights come from the same progress flags that decide which
 * rows are built, so the two must change together.
 */
#include "menus/MenuStatusLayer.h"

#include "engine/base/CreateFunc.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "menus/ScrollBarView.h"
#include "services/AdManager.h"
#include "state/GameManager.h"
#include "state/PlayStatistics.h"
#include "state/PostingTimers.h"
#include "state/Progress.h"
#include "widgets/GameEvents.h"

namespace {

constexpr int kGatMenuScreen = 4;

// Cells of the statistics and the history, and the fixed header rows.
constexpr int kBonusCell = 0;
constexpr int kItemCell = 1;
constexpr int kTotalPeaceCell = 3;
constexpr int kEnemyCountCell = 6;
constexpr int kEnemyAttackCell = 7;
constexpr int kHistoryCell = 12;

} // namespace

MenuStatusLayer* MenuStatusLayer::create() { return create_func<MenuStatusLayer>::create(); }

// Undoes the hiding of the icons in init, except during an event, when they stay hidden.
MenuStatusLayer::~MenuStatusLayer()
{
    // The frame brings the banner and the wall button back.
    if (!GameManager::isEvent()) AdManager::getInstance()->iconAdHidden(false);
}

bool MenuStatusLayer::init()
{
    // Read before the frame and its table exist, so that cell 0 has a true clock from its first
    // build.
    bonusSeconds_ = postingTimers().getTwitterRestTime();
    if (!initShutter(kGatMenuScreen)) return false;
    showHeldPeace();
    // The icons too: nothing of the advertising stands over this menu's buttons.
    AdManager::getInstance()->iconAdHidden(true);
    addCustomListener(events::kStatusRowChanged,
                      [this](eng::EventCustom* event) { onRefreshCell(event->getPayload().getInt()); });
    // Moves the list by the payload, on top of where it stands; a negative number moves it the
    // other way.
    addCustomListener(events::kLiftMenuRows, [this](eng::EventCustom* event) {
        eng::ui::TableView* table = getTable();
        const float lift = static_cast<float>(event->getPayload().getInt());
        table->setContentOffset(table->getContentOffset() + eng::Vec2(0.f, lift));
    });
    // The totals follow the model; only the posting bonus's countdown follows the clock.
    modelChanges_.push_back(progress().changes().peaceTotal.connect([this](double) { showCounters(); }));
    modelChanges_.push_back(playStatistics().changed().connect([this] { showCounters(); }));
    // Without this, update() is not called and the countdown stands still.
    scheduleUpdate();
    return true;
}

bool MenuStatusLayer::isCloseAreaBlocked() const { return progress().isButtonMask(Progress::eMaskClose); }

float MenuStatusLayer::cellHeight(int index)
{
    // Worked out from the flags at each call. In the full layout with the reservation row the list
    // is 150 + 982 + 100 + 9 * 28 + 260 = 1744 high.
    const bool review = progress().isReview();
    switch (index) {
    case kBonusCell: return review ? 80.f : 150.f;
    case kItemCell: {
        float height = 3 * kItemRowHeight;
        if (review) return height;
        height += kPostRowHeight + kAppsRowHeight;
        if (progress().getGameFlag(7) == 0) height += kReservationRowHeight;
        return height;
    }
    case 2: return 100.f;
    case kHistoryCell: return 260.f;
    default: return 28.f;
    }
}

void MenuStatusLayer::onRefreshCell(int index)
{
    // -1 stands for the whole list. That path also refreshes the scroll bar, since a reload can
    // change the list's height.
    if (index != -1) {
        refreshCell(index);
        return;
    }
    getTable()->reloadData();
    if (ScrollBarView* bar = getScrollBar()) bar->refresh();
}

void MenuStatusLayer::update(float /*dt*/)
{
    if (isClosing()) return;
    // The compare keeps the cell from being rebuilt each frame; it happens once per changed
    // second.
    if (const int seconds = postingTimers().getTwitterRestTime(); seconds != bonusSeconds_) {
        bonusSeconds_ = seconds;
        refreshCell(kBonusCell);
    }
}

void MenuStatusLayer::showCounters()
{
    if (isClosing()) return;
    // The stored counters begin at 0, so the first signal rebuilds the cells of those that are not
    // 0.
    if (const double total = progress().getPeaceTotal(); total != peaceTotal_) {
        peaceTotal_ = total;
        refreshCell(kTotalPeaceCell);
    }
    if (const int in = playStatistics().getEnemyIn(); in != enemyIn_) {
        enemyIn_ = in;
        refreshCell(kEnemyCountCell);
        // The history is rebuilt along with the count, because a new raid adds to both.
        refreshCell(kHistoryCell);
    }
    if (const int attack = playStatistics().getEnemyAttack(); attack != enemyAttack_) {
        enemyAttack_ = attack;
        refreshCell(kEnemyAttackCell);
    }
}

void MenuStatusLayer::refreshCell(int index)
{
    // Indexes from events are not checked earlier, so those outside 0 to 12 are dropped here.
    if (index >= 0 && index < kCellCount) getTable()->updateCellAtIndex(index);
}

// ---- The list ----------------------------------------------------------------------

std::ptrdiff_t MenuStatusLayer::numberOfCellsInTableView(eng::ui::TableView* /*table*/) { return kCellCount; }

eng::Size MenuStatusLayer::tableCellSizeForIndex(eng::ui::TableView* /*table*/, std::ptrdiff_t index)
{
    // Replaces the frame's row size, because these cells differ in height.
    return {visibleSize().width, cellHeight(static_cast<int>(index))};
}

eng::ui::TableViewCell* MenuStatusLayer::tableCellAtIndex(eng::ui::TableView* /*table*/, std::ptrdiff_t index)
{
    // A new cell is made at each request and none is reused, so nothing from an earlier build can
    // linger in it.
    auto* cell = eng::ui::TableViewCell::create();
    eng::Node* content = nullptr;
    if (index == kBonusCell)
        content = makeCell0();
    else if (index == kItemCell)
        content = makeCell1();
    else if (index == kHistoryCell)
        content = makeCell3();
    else
        content = makeCell2(static_cast<int>(index));
    if (content) cell->addChild(content);
    return cell;
}
