/*
 * Turns reads and writes of game state into calls on StorageManager, one key per value, and keeps
 * no copy of the progress itself. The getters carry most of the protection: nearly every number is
 * clamped when it is read, while most setters store what they are given, so code that bypasses a
 * getter sees unclamped values. Counters change by reading through the getter, stepping, and
 * writing back, which also repairs a damaged value. The ceilings of the vitality gauge and the
 * fort come from the data tables, so those must be loaded before either is read; the constructor
 * sees to that. Only the advertisement requests live in memory alone.
 */
#include "state/ResoucesManager.h"

#include "state/GameManager.h"
#include "state/SaveKeys.h"
#include "state/StorageManager.h"

#include <algorithm>
#include <climits>
#include <cmath>

using namespace savekeys;

namespace {

// Values read from a save are brought into their ranges before any rule sees them:
// a damaged or edited file must not make a count negative, a gauge overflow or a
// time sit at the end of the 64-bit range.
int inRange(int value, int lowest, int highest) { return std::clamp(value, lowest, highest); }

// NaN reads as `lowest`.
double inRange(double value, double lowest, double highest)
{
    // std::clamp would hand NaN back unchanged, because every comparison with NaN is false, so it
    // has to be caught first. Infinities need no such care and end at the nearer bound.
    return std::isnan(value) ? lowest : std::clamp(value, lowest, highest);
}

// Times: the epoch … the end of the year 9999, in ms.
constexpr long long kLatestTimeMs = 253402300799999LL;
// With both ends bounded, adding a waiting time to a stored time or subtracting two of them stays
// far from 64-bit overflow.
long long timeInRange(long long ms) { return std::clamp(ms, 0LL, kLatestTimeMs); }

// A counter that only grows stops at the largest int instead of wrapping round.
int grown(int count) { return count == INT_MAX ? count : count + 1; }

// Highest values accepted on reading. Areas count from 0, so 13 means fourteen of them.
// kMaxGuardCharges applies to item 1 alone; the other items use kMaxItems.
constexpr int kLastArea = 13;
constexpr int kMaxMotivation = 499;
constexpr int kMaxLevel = 100;
constexpr int kMaxCatches = 9999;
constexpr int kMaxGuardCharges = 10;
constexpr int kMaxPage = 11;
constexpr int kMaxRare = 24;

} // namespace

ResoucesManager* ResoucesManager::getInstance()
{
    // The object is never deleted, so it stays usable by code that still runs while the process
    // shuts down.
    static ResoucesManager* instance = new ResoucesManager();
    return instance;
}

ResoucesManager::ResoucesManager() { loadData(); }

void ResoucesManager::loadData()
{
    // The cached rate was computed from the old tables. Its revision follows the saved values,
    // which a table reload does not touch, so the cache must be dropped by hand or the old rate
    // would live on.
    data_.load();
    rateCache_.valid = false;
}

StorageManager& ResoucesManager::store() const { return *StorageManager::getInstance(); }

// ---- Current area, mode, flags and mask ----

int ResoucesManager::getNowAreaNumber() const { return inRange(store().loadInt(kNowAreaNumber), 0, kLastArea); }
void ResoucesManager::setNowAreaNumber(int area) { store().saveInt(kNowAreaNumber, area); }
// Mode and flags are returned as stored, with no range applied, unlike the area and page numbers.
int ResoucesManager::getGameMode() const { return store().loadInt(kGameMode); }
void ResoucesManager::setGameMode(int mode) { store().saveInt(kGameMode, mode); }
int ResoucesManager::getGameFlag(int flag) const { return store().loadInt(keys().gameFlag(flag)); }
void ResoucesManager::setGameFlag(int flag, int value) { store().saveInt(keys().gameFlag(flag), value); }

// Bits are merged, not counted: blocking a control twice still takes a single offButtonMask to
// release it.
void ResoucesManager::onButtonMask(int bits) { store().saveInt(kButtonMask, store().loadInt(kButtonMask) | bits); }

void ResoucesManager::offButtonMask(int bits)
{
    // Subtracting from eMaskAll, where all 31 lower bits are set, gives the complement of the bits
    // without touching the sign bit. With 0x7 stored and 0x6 released, 0x7fffffff - 0x6 =
    // 0x7ffffff9, and 0x7 & 0x7ffffff9 leaves 0x1.
    store().saveInt(kButtonMask, store().loadInt(kButtonMask) & (eMaskAll - bits));
}

// True when at least one of the given bits is set, not only when all are: with 0x4 stored, asking
// for 0x6 gives true. Asking for 0 gives false.
bool ResoucesManager::isButtonMask(int bits) const { return (store().loadInt(kButtonMask) & bits) != 0; }
void ResoucesManager::clearButtonMask() { store().saveInt(kButtonMask, 0); }
bool ResoucesManager::isReview() const { return getGameFlag(8) == 0; }
int ResoucesManager::getNowPage() const { return inRange(store().loadInt(kNowPage), 0, kMaxPage); }
void ResoucesManager::setNowPage(int page) { store().saveInt(kNowPage, page); }

// ---- Gauges and time bases ----

int ResoucesManager::getMotivationGage() const { return inRange(store().loadInt(kMotivationGage), 0, kMaxMotivation); }
void ResoucesManager::setMotivationGage(int value) { store().saveInt(kMotivationGage, value); }
int ResoucesManager::getVitalityGage() const
{
    // The maximum comes from the tables. The inner std::max keeps a negative one from putting the
    // upper bound below the lower, which std::clamp does not allow.
    return inRange(store().loadInt(kVitalityGage), 0, std::max(getVitalityGageMax(), 0));
}
void ResoucesManager::setVitalityGage(int value) { store().saveInt(kVitalityGage, value); }
long long ResoucesManager::getVitalityTime() const { return timeInRange(store().loadLongLong(kVitalityTime)); }
void ResoucesManager::setVitalityTime(long long ms) { store().saveLongLong(kVitalityTime, ms); }
long long ResoucesManager::getMotivationTime() const { return timeInRange(store().loadLongLong(kMotivationTime)); }
void ResoucesManager::setMotivationTime(long long ms) { store().saveLongLong(kMotivationTime, ms); }
long long ResoucesManager::getPeaceTime() const { return timeInRange(store().loadLongLong(kPeaceTime)); }
void ResoucesManager::setPeaceTime(long long ms) { store().saveLongLong(kPeaceTime, ms); }

// ---- Peace ----

double ResoucesManager::getPeaceCount() const { return inRange(store().loadDouble(kPeaceCount), 0.0, kPeaceCap); }
// Clamped on writing as well as on reading, so NaN is stored as 0. The cap lies below 2^53, so a
// double still holds every whole number up to it exactly.
void ResoucesManager::setPeaceCount(double count) { store().saveDouble(kPeaceCount, inRange(count, 0.0, kPeaceCap)); }
double ResoucesManager::getPeaceTotal() const { return inRange(store().loadDouble(kPeaceTotal), 0.0, kPeaceCap); }

void ResoucesManager::addPeaceTotal(double amount)
{
    const double sum = getPeaceTotal() + amount;
    store().saveDouble(kPeaceTotal, sum >= kPeaceCap ? kPeaceCap : inRange(sum, 0.0, kPeaceCap));
}

// ---- Areas ----

int ResoucesManager::getAreaLevel(int area) const
{
    // The lowest level is 1, so a stored 0 reads as level 1 and table lookups by level start at a
    // valid row.
    return inRange(store().loadInt(keys().areaLevel(area)), 1, kMaxLevel);
}
void ResoucesManager::setAreaLevel(int area, int level) { store().saveInt(keys().areaLevel(area), level); }
bool ResoucesManager::isAreaClear(int area) const { return store().loadBool(keys().areaClear(area)); }
void ResoucesManager::setAreaClearFlag(int area, bool on) { store().saveBool(keys().areaClear(area), on); }
bool ResoucesManager::getAreaEventFlag(int area) const { return store().loadBool(keys().areaEventFlag(area)); }
void ResoucesManager::setAreaEventFlag(int area, bool on) { store().saveBool(keys().areaEventFlag(area), on); }

// One key serves all areas, so after setNowAreaNumber the same stored strength is measured against
// the new area's maximum. A stored 500 reads as 300 in an area whose maximum is 300, while the
// store keeps 500.
double ResoucesManager::getAreaFortHp() const
{
    // A fallen fort reads 0, never below.
    return inRange(store().loadDouble(kAreaFortHp), 0.0, std::max(getAreaFortHpMax(getNowAreaNumber()), 0.0));
}

void ResoucesManager::setAreaFortHp(double hp) { store().saveDouble(kAreaFortHp, hp); }

// ---- Rare characters ----

int ResoucesManager::getSaveRare(int rare) const
{
    return inRange(store().loadInt(keys().saveRare(rare)), 0, kMaxWaitingRares);
}
void ResoucesManager::incSaveRare(int rare)
{
    // At 49 this stores 50, and at 50 it stores 50 again, so further calls are dropped. A damaged
    // -3 reads as 0 and becomes 1.
    store().saveInt(keys().saveRare(rare), std::min(getSaveRare(rare) + 1, kMaxWaitingRares));
}

void ResoucesManager::decSaveRare(int rare)
{
    store().saveInt(keys().saveRare(rare), std::max(getSaveRare(rare) - 1, 0));
}

int ResoucesManager::getSaveNormalRare(int rare) const
{
    return inRange(store().loadInt(keys().saveNormalRare(rare)), 0, 1);
}
// A yes-or-no mark despite the name: repeated calls leave it at 1, and one decSaveNormalRare
// clears it.
void ResoucesManager::incSaveNormalRare(int rare) { store().saveInt(keys().saveNormalRare(rare), 1); }
void ResoucesManager::decSaveNormalRare(int rare) { store().saveInt(keys().saveNormalRare(rare), 0); }

// Clears only who is waiting; the catch counts behind getRareFind stay.
void ResoucesManager::initSaveRare()
{
    for (int rare = 1; rare <= 24; ++rare) {
        store().saveInt(keys().saveRare(rare), 0);
        store().saveInt(keys().saveNormalRare(rare), 0);
    }
}

int ResoucesManager::getRareFind(int rare) const
{
    return inRange(store().loadInt(keys().rareFind(rare)), 0, kMaxCatches);
}
void ResoucesManager::setRareFind(int rare, int count) { store().saveInt(keys().rareFind(rare), count); }
int ResoucesManager::getMessRareArea() const { return inRange(store().loadInt(kMessRareArea), 0, kLastArea); }
void ResoucesManager::setMessRareArea(int area) { store().saveInt(kMessRareArea, area); }
int ResoucesManager::getMessRareNumber() const { return inRange(store().loadInt(kMessRareNumber), 0, kMaxRare); }
void ResoucesManager::setMessRareNumber(int rare) { store().saveInt(kMessRareNumber, rare); }

// ---- Items ----

int ResoucesManager::getItemCount(int item) const
{
    return inRange(store().loadInt(keys().itemCount(item)), 0, kMaxItems);
}

void ResoucesManager::setItemCount(int item, int count)
{
    store().saveInt(keys().itemCount(item), count);
    // Must follow saveInt, so that the new count is part of what is saved. Setters outside the
    // items do not call save() here.
    store().save();
}

int ResoucesManager::getItemUse(int item) const
{
    // Only the answer is masked; the stored value is left alone and is visible again once the
    // event ends.
    if (GameManager::isUserEvent()) return 0;
    return inRange(store().loadInt(keys().itemUse(item)), 0, item == 1 ? kMaxGuardCharges : kMaxItems);
}

void ResoucesManager::setItemUse(int item, int value)
{
    store().saveInt(keys().itemUse(item), value);
    store().save();
}

// The caller's text is used as the key unchanged, not built by keys(), so both calls must pass
// exactly the same text. The mark is only ever set here, never cleared.
bool ResoucesManager::isEventItem(const std::string& key) const { return store().loadBool(key); }
void ResoucesManager::onEventItem(const std::string& key) { store().saveBool(key, true); }

// ---- Enemy and battles ----

int ResoucesManager::getEnemyStatus() const { return inRange(store().loadInt(kEnemyStatus), 0, 2); }
void ResoucesManager::setEnemyStatus(int status) { store().saveInt(kEnemyStatus, status); }
long long ResoucesManager::getEnemyTime() const { return timeInRange(store().loadLongLong(kEnemyTime)); }
void ResoucesManager::setEnemyTime(long long ms) { store().saveLongLong(kEnemyTime, ms); }
long long ResoucesManager::getEnemyTime2() const { return timeInRange(store().loadLongLong(kEnemyTime2)); }
void ResoucesManager::setEnemyTime2(long long ms) { store().saveLongLong(kEnemyTime2, ms); }
double ResoucesManager::getEnemyAttackCount() const
{
    return inRange(store().loadDouble(kEnemyAttackCount), 0.0, kPeaceCap);
}
void ResoucesManager::setEnemyAttackCount(double peace) { store().saveDouble(kEnemyAttackCount, peace); }
double ResoucesManager::getEnemyAttackCountTotal() const
{
    return inRange(store().loadDouble(kEnemyAttackCountTotal), 0.0, kPeaceCap);
}
void ResoucesManager::setEnemyAttackCountTotal(double peace) { store().saveDouble(kEnemyAttackCountTotal, peace); }
double ResoucesManager::getAttackInPeace() const { return inRange(store().loadDouble(kAttackInPeace), 0.0, kPeaceCap); }
void ResoucesManager::setAttackInPeace(double peace) { store().saveDouble(kAttackInPeace, peace); }
int ResoucesManager::getAttackTapCount() const { return std::max(store().loadInt(kAttackTapCount), 0); }
void ResoucesManager::setAttackTapCount(int taps) { store().saveInt(kAttackTapCount, taps); }

// ---- Statistics counters ----

int ResoucesManager::getEnemyIn() const { return std::max(store().loadInt(kEnemyIn), 0); }
void ResoucesManager::setEnemyIn(int value) { store().saveInt(kEnemyIn, value); }
// The getter turns a negative count into 0 before the step, so a damaged -5 becomes 1. The other
// counters below step the same way.
void ResoucesManager::incEnemyIn() { setEnemyIn(grown(getEnemyIn())); }
int ResoucesManager::getEnemyAttack() const { return std::max(store().loadInt(kEnemyAttack), 0); }
void ResoucesManager::setEnemyAttack(int value) { store().saveInt(kEnemyAttack, value); }
void ResoucesManager::incEnemyAttack() { setEnemyAttack(grown(getEnemyAttack())); }
int ResoucesManager::getEnemyDown() const { return std::max(store().loadInt(kEnemyDown), 0); }
void ResoucesManager::setEnemyDown(int value) { store().saveInt(kEnemyDown, value); }
void ResoucesManager::incEnemyDown() { setEnemyDown(grown(getEnemyDown())); }
int ResoucesManager::getEnemyProtect() const { return std::max(store().loadInt(kEnemyProtect), 0); }
void ResoucesManager::setEnemyProtect(int value) { store().saveInt(kEnemyProtect, value); }
void ResoucesManager::incEnemyProtect() { setEnemyProtect(grown(getEnemyProtect())); }
int ResoucesManager::getAttackCount() const { return std::max(store().loadInt(kAttackCount), 0); }
void ResoucesManager::setAttackCount(int value) { store().saveInt(kAttackCount, value); }
void ResoucesManager::incAttackCount() { setAttackCount(grown(getAttackCount())); }
int ResoucesManager::getSnsCount() const { return std::max(store().loadInt(kSnsCount), 0); }
void ResoucesManager::setSnsCount(int value) { store().saveInt(kSnsCount, value); }
void ResoucesManager::incSnsCount() { setSnsCount(grown(getSnsCount())); }

// ---- Markers ----

void ResoucesManager::onWillEnterForeground() { store().saveBool(kForegroundMarker, true); }
void ResoucesManager::offWillEnterForeground() { store().saveBool(kForegroundMarker, false); }
bool ResoucesManager::isWillEnterForeground() const { return store().loadBool(kForegroundMarker); }
void ResoucesManager::onWillEnterBackground() { store().saveBool(kBackgroundMarker, true); }
void ResoucesManager::offWillEnterBackground() { store().saveBool(kBackgroundMarker, false); }
bool ResoucesManager::isWillEnterBackground() const { return store().loadBool(kBackgroundMarker); }

// ---- Advertisements ----

int ResoucesManager::getAdKey(int kind) const { return std::max(store().loadInt(keys().adKey(kind)), 0); }
void ResoucesManager::incAdKey(int kind) { setAdKey(kind, grown(getAdKey(kind))); }
void ResoucesManager::setAdKey(int kind, int value) { store().saveInt(keys().adKey(kind), value); }
// Duplicates are kept, and each is handed out separately.
void ResoucesManager::reqAdInter(int kind) { adRequests_.push_back(kind); }

int ResoucesManager::getReqAdInter()
{
    // Since 0 stands for an empty queue, a request of kind 0 could not be told from none. The
    // check also matters because front() on an empty deque is undefined.
    if (adRequests_.empty()) return 0;
    const int kind = adRequests_.front();
    adRequests_.pop_front();
    return kind;
}

// ---- Miscellaneous ----

double ResoucesManager::getMagnification() const
{
    const double factor = store().loadDouble(kMagnification);
    // Rejects NaN and infinity as well as factors that would shrink a value: 2.5 stays 2.5, while
    // 0.5 and infinity both read as 1.0.
    return std::isfinite(factor) && factor >= 1.0 ? factor : 1.0;
}

void ResoucesManager::setMagnification(double factor) { store().saveDouble(kMagnification, factor); }
