/*
 * Records raids in a five-slot ring in the save and turns the slots into menu texts. A write
 * counter shared by writer and readers says where the next raid goes, which is also where the
 * oldest one lies once the ring is full. Each text method maps its row to a slot and gives an
 * empty text if the time there is 0.
 */
#include "state/RaidHistory.h"

#include "state/GameManager.h"
#include "state/GameModel.h"
#include "state/LocalTime.h"
#include "state/NumberFormat.h"
#include "state/Progress.h"
#include "state/SaveKeys.h"
#include "state/StorageManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace savekeys;

namespace {

constexpr int kHistorySlots = 5;

// The ring's write counter as stored, brought into 0 … 5.
int historyCounter(const StorageManager& store) { return std::clamp(store.loadInt(kHistoryCounter), 0, kHistorySlots); }

} // namespace

RaidHistory& raidHistory() { return GameModel::instance().raidHistory(); }

StorageManager& RaidHistory::store() { return *StorageManager::getInstance(); }

void RaidHistory::addEnemyHistory(int timeSec, int result, double damage)
{
    if (result == eResetCounter) {
        // Only the counter goes back; the slots keep their raids, and the rows then start at slot
        // 0.
        store().saveInt(kHistoryCounter, 0);
        return;
    }
    // Five raids fill slots 0 to 4 and leave the counter at 5. The sixth wraps to slot 0 and sets
    // it to 1, so row 0 then shows slot 1, the second raid, and row 4 shows slot 0.
    const int slot = historyCounter(store()) % kHistorySlots;
    store().saveInt(keys().historyTime(slot), timeSec);
    store().saveInt(keys().historyResult(slot), result);
    store().saveDouble(keys().historyDamage(slot), damage);
    store().saveInt(kHistoryCounter, slot + 1);
}

int RaidHistory::slotOfRow(int row)
{
    // The slot after the newest one holds the oldest raid.
    return (std::clamp(row, 0, kHistorySlots) + historyCounter(store())) % kHistorySlots;
}

std::string RaidHistory::getMenuEnemyHistory(int row) const
{
    const int time = store().loadInt(keys().historyTime(slotOfRow(row)));
    if (time == 0) return {};
    const std::tm parts = localTime(time);
    char text[32];
    // tm_mon counts from 0, hence the + 1.
    std::snprintf(text, sizeof text, "%02d/%02d %02d:%02d", parts.tm_mon + 1, parts.tm_mday, parts.tm_hour,
                  parts.tm_min);
    return text;
}

std::string RaidHistory::getMenuEnemyHistoryDamage(int row) const
{
    const int slot = slotOfRow(row);
    if (store().loadInt(keys().historyTime(slot)) == 0) return {};
    const double damage = store().loadDouble(keys().historyDamage(slot));
    // NaN is replaced first because std::clamp would hand it through unchanged.
    return formatNumber(std::isnan(damage) ? 0.0 : std::clamp(damage, 0.0, Progress::kPeaceCap), NumberStyle::Short);
}

std::string RaidHistory::getMenuEnemyHistoryResult(int row) const
{
    const int slot = slotOfRow(row);
    if (store().loadInt(keys().historyTime(slot)) == 0) return {};
    switch (store().loadInt(keys().historyResult(slot))) {
    case eGuarded: return "王子が守った!";
    case eRepelled: return "撃退した!!";
    // Takes eSuffered as well as stored values outside the enum.
    default: return "---";
    }
}
