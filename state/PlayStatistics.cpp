/*
 * Keeps the play counters directly in the key-value store and words them for the status menu. Each
 * inc method reads through its getter, raises the value with grown and hands it to its setter,
 * which writes it and then signals. The menu texts are put together anew on each call, so they
 * show what is stored at that moment.
 */
#include "state/PlayStatistics.h"

#include "state/GameData.h"
#include "state/GameManager.h"
#include "state/GameModel.h"
#include "state/LocalTime.h"
#include "state/NumberFormat.h"
#include "state/Progress.h"
#include "state/RareProgress.h"
#include "state/SaveKeys.h"
#include "state/StorageManager.h"
#include "state/StoredValues.h"

#include <algorithm>
#include <climits>
#include <cstdio>

using namespace savekeys;
using stored::grown;

PlayStatistics& playStatistics() { return GameModel::instance().playStatistics(); }

StorageManager& PlayStatistics::store() { return *StorageManager::getInstance(); }

// A negative value in the save reads as 0; the other counter getters do the same.
int PlayStatistics::getEnemyIn() const { return std::max(store().loadInt(kEnemyIn), 0); }
// Settling a long absence adds its early unguarded raids with a single call here, so listeners are
// told once for that batch.
void PlayStatistics::setEnemyIn(int value)
{
    store().saveInt(kEnemyIn, value);
    changed_.emit();
}
void PlayStatistics::incEnemyIn() { setEnemyIn(grown(getEnemyIn())); }
int PlayStatistics::getEnemyAttack() const { return std::max(store().loadInt(kEnemyAttack), 0); }
void PlayStatistics::setEnemyAttack(int value)
{
    store().saveInt(kEnemyAttack, value);
    changed_.emit();
}
void PlayStatistics::incEnemyAttack() { setEnemyAttack(grown(getEnemyAttack())); }
int PlayStatistics::getEnemyDown() const { return std::max(store().loadInt(kEnemyDown), 0); }
void PlayStatistics::setEnemyDown(int value)
{
    store().saveInt(kEnemyDown, value);
    changed_.emit();
}
void PlayStatistics::incEnemyDown() { setEnemyDown(grown(getEnemyDown())); }
int PlayStatistics::getEnemyProtect() const { return std::max(store().loadInt(kEnemyProtect), 0); }
void PlayStatistics::setEnemyProtect(int value)
{
    store().saveInt(kEnemyProtect, value);
    changed_.emit();
}
// A raid the guard stops during an absence raises this and the kEnemyAttack counter both, so the
// two overlap and their sum is not a number of raids.
void PlayStatistics::incEnemyProtect() { setEnemyProtect(grown(getEnemyProtect())); }
int PlayStatistics::getAttackCount() const { return std::max(store().loadInt(kAttackCount), 0); }
void PlayStatistics::setAttackCount(int value)
{
    store().saveInt(kAttackCount, value);
    changed_.emit();
}
void PlayStatistics::incAttackCount() { setAttackCount(grown(getAttackCount())); }
int PlayStatistics::getSnsCount() const { return std::max(store().loadInt(kSnsCount), 0); }
void PlayStatistics::setSnsCount(int value)
{
    store().saveInt(kSnsCount, value);
    changed_.emit();
}
void PlayStatistics::incSnsCount() { setSnsCount(grown(getSnsCount())); }
int PlayStatistics::getTapCount() const { return std::max(store().loadInt(kTapCount), 0); }

void PlayStatistics::addTaps(int taps)
{
    // Summed in 64 bits and cut at INT_MAX, so 2147483640 plus 10 is stored as 2147483647 and does
    // not overflow. A negative amount adds nothing.
    const long long sum = static_cast<long long>(getTapCount()) + std::max(taps, 0);
    store().saveInt(kTapCount, static_cast<int>(std::min<long long>(sum, INT_MAX)));
}

int PlayStatistics::getDaysPlayed(int nowSec) const
{
    const int birthday = store().loadInt(kBirthday);
    // A save that never recorded its start (or a start still to come) says nothing.
    if (birthday <= 0 || birthday > nowSec) return 0;
    // Counts periods of 86400 seconds from the start, not calendar days: 86399 seconds after it is
    // still day 1, 86400 seconds is day 2.
    return static_cast<int>((static_cast<long long>(nowSec) - birthday) / 86400 + 1);
}

std::string PlayStatistics::getMenuPeaceBirthday() const
{
    const std::tm parts = localTime(store().loadInt(kBirthday));
    char text[64];
    std::snprintf(text, sizeof text, "%d年%d月%d日", parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday);
    return text;
}

std::string PlayStatistics::getMenuPeaceComp() const
{
    // One twenty-fourth per character, in single precision as the menu has always shown it.
    const int percent = static_cast<int>(static_cast<float>(rares_.caughtKinds()) * 4.1666665f);
    // The cast drops the fraction: 1 kind gives 4, 23 kinds give 95 (from 95.83). For 24 the
    // single-precision product rounds to exactly 100; the same factor multiplied in double gives
    // 99.999996 and would read 99.
    return std::to_string(percent) + "％";
}

std::string PlayStatistics::getMenuPeaceCount() const
{
    // A total of 12345 shows as 1.2万 followed by the unit.
    return formatNumber(progress_.getPeaceTotal(), NumberStyle::Short) + data_.texts().get(TextKey::PeopleUnit);
}

std::string PlayStatistics::countText(const char* key) const
{
    return GameManager::insComma(static_cast<long long>(std::max(store().loadInt(key), 0))) +
           data_.texts().get(TextKey::NumberOfTimeUnit);
}

std::string PlayStatistics::getMenuEnemyCount() const { return countText(kEnemyIn); }
std::string PlayStatistics::getMenuEnemyPeaceCount() const { return countText(kEnemyAttack); }
// Method names and counters do not pair by word here: this one reads kEnemyDown, while
// kEnemyAttack is behind getMenuEnemyPeaceCount.
std::string PlayStatistics::getMenuEnemyAttackCount() const { return countText(kEnemyDown); }
std::string PlayStatistics::getMenuPrinceCount() const { return countText(kEnemyProtect); }
std::string PlayStatistics::getMenuFortCount() const { return countText(kAttackCount); }
std::string PlayStatistics::getMenuSnsCount() const { return countText(kSnsCount); }
