// The raid history ring, the scene backup around a replayed story, and the
// statistics texts of the status menu.

#include "state/GameManager.h"
#include "state/ResourcesManager.h"
#include "state/SaveKeys.h"
#include "state/StorageManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

using namespace savekeys;

namespace {

// Serves both as the modulus of the ring and as the upper limit of its counter. A write leaves the
// counter at slot + 1, so it runs 1 … 5 from then on; 0 stands for a ring not yet written or just
// reset, and 5 and 0 both lead to slot 0.
constexpr int kHistorySlots = 5;

// The ring's write counter as stored, brought into 0 … 5.
int historyCounter(const StorageManager& store) { return std::clamp(store.loadInt(kHistoryCounter), 0, kHistorySlots); }

std::tm localTime(int secondsSinceEpoch)
{
    // localtime_r takes a pointer to time_t, so the int is widened first; the result lands in this
    // function's own struct, not in a shared buffer.
    const std::time_t time = secondsSinceEpoch;
    std::tm parts{};
    localtime_r(&time, &parts);
    return parts;
}

} // namespace

void ResourcesManager::addEnemyHistory(int timeSec, int result, double damage)
{
    // A result of -1 is a command, not a raid: it rewinds the counter and leaves the stored slots
    // as they are, so the next raid goes to slot 0.
    if (result == -1) {
        store().saveInt(kHistoryCounter, 0);
        return;
    }
    // With the counter at 5 the slot is 0: the oldest raid is overwritten and the counter becomes
    // 1.
    const int slot = historyCounter(store()) % kHistorySlots;
    store().saveInt(keys().historyTime(slot), timeSec);
    store().saveInt(keys().historyResult(slot), result);
    store().saveDouble(keys().historyDamage(slot), damage);
    store().saveInt(kHistoryCounter, slot + 1);
}

// After three raids the counter is 3: row 0 gives slot 3, not yet written, row 2 gives slot 0, the
// oldest raid, and row 4 gives slot 2, the newest. Row 5 wraps to the slot of row 0.
int ResourcesManager::historySlot(int row) const
{
    // The slot after the newest one holds the oldest raid.
    const int slot = (std::clamp(row, 0, kHistorySlots) + historyCounter(store())) % kHistorySlots;
    return slot;
}

std::string ResourcesManager::getMenuEnemyHistory(int row) const
{
    const int time = store().loadInt(keys().historyTime(historySlot(row)));
    // Time 0 marks a slot without a raid. The damage and result texts make the same test, so a row
    // is blank in all its columns.
    if (time == 0) return {};
    const std::tm parts = localTime(time);
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d %02d:%02d", parts.tm_mon + 1, parts.tm_mday, parts.tm_hour,
                  parts.tm_min);
    return text;
}

std::string ResourcesManager::getMenuEnemyHistoryDamage(int row) const
{
    const int slot = historySlot(row);
    if (store().loadInt(keys().historyTime(slot)) == 0) return {};
    const double damage = store().loadDouble(keys().historyDamage(slot));
    // std::clamp lets NaN through and converting NaN to an integer is undefined, so it becomes 0
    // first; the clamp then bounds infinities and negative values.
    return GameManager::insComma(static_cast<long long>(std::isnan(damage) ? 0.0 : std::clamp(damage, 0.0, kPeaceCap)));
}

std::string ResourcesManager::getMenuEnemyHistoryResult(int row) const
{
    const int slot = historySlot(row);
    if (store().loadInt(keys().historyTime(slot)) == 0) return {};
    switch (store().loadInt(keys().historyResult(slot))) {
    case 0: return "---";
    case 1: return "王子が守った!";
    case 2: return "撃退した!!";
    default: return "---";
    }
}

// There is one set of backup keys, so a second backup before the restore replaces the first. The
// level is kept for area 1 alone.
void ResourcesManager::backupScene()
{
    store().saveInt(kBackupArea, getNowAreaNumber());
    store().saveInt(kBackupMode, toStored(getGameMode()));
    store().saveDouble(kBackupFortHp, getAreaFortHp());
    store().saveInt(kBackupAreaLevel, getAreaLevel(1));
}

void ResourcesManager::restoreScene()
{
    setNowAreaNumber(store().loadInt(kBackupArea));
    setGameMode(gameModeFromStored(store().loadInt(kBackupMode)));
    setAreaFortHp(store().loadDouble(kBackupFortHp));
    setAreaLevel(1, store().loadInt(kBackupAreaLevel));
}

std::string ResourcesManager::getMenuPeaceBirthday() const
{
    const std::tm parts = localTime(store().loadInt(kBirthday));
    char text[64];
    std::snprintf(text, sizeof text, "%d年%d月%d日", parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday);
    return text;
}

std::string ResourcesManager::getMenuPeaceComp() const
{
    // All 24 found gives 100: the exact product lies just under 100 and rounds up to it as a
    // float, while in double it would be cut to 99. One found gives 4.
    int caught = 0;
    for (int rare = 1; rare <= 24; ++rare)
        caught += getRareFind(rare) != 0 ? 1 : 0;
    // One twenty-fourth per character, in single precision as the menu has always shown it.
    const int percent = static_cast<int>(static_cast<float>(caught) * 4.1666665f);
    return std::to_string(percent) + "％";
}

std::string ResourcesManager::getMenuPeaceCount() const
{
    return GameManager::insComma(static_cast<long long>(getPeaceTotal())) + getTextPeopleUnit();
}

std::string ResourcesManager::countText(const char* key) const
{
    return GameManager::insComma(static_cast<long long>(std::max(store().loadInt(key), 0))) + getTextNumberOfTimeUnit();
}

// The key decides which counter is shown, not the method's name: getMenuEnemyPeaceCount reads
// kEnemyAttack and getMenuEnemyAttckCount reads kEnemyDown.
std::string ResourcesManager::getMenuEnemyCount() const { return countText(kEnemyIn); }
std::string ResourcesManager::getMenuEnemyPeaceCount() const { return countText(kEnemyAttack); }
std::string ResourcesManager::getMenuEnemyAttckCount() const { return countText(kEnemyDown); }
std::string ResourcesManager::getMenuPrinceCount() const { return countText(kEnemyProtect); }
std::string ResourcesManager::getMenuFortCount() const { return countText(kAttackCount); }
std::string ResourcesManager::getMenuSndCount() const { return countText(kSnsCount); }
