#include "state/ResourcesManager.h"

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
    return std::isnan(value) ? lowest : std::clamp(value, lowest, highest);
}

// Times: the epoch … the end of the year 9999, in ms.
constexpr long long kLatestTimeMs = 253402300799999LL;
long long timeInRange(long long ms) { return std::clamp(ms, 0LL, kLatestTimeMs); }

// A counter that only grows stops at the largest int instead of wrapping round.
int grown(int count) { return count == INT_MAX ? count : count + 1; }

constexpr int kMaxMotivation = 499;
constexpr int kMaxLevel = 100;
constexpr int kMaxCatches = 9999;
constexpr int kMaxGuardCharges = 10;
constexpr int kMaxPage = 11;
constexpr int kMaxRare = 24;

} // namespace

ResourcesManager* ResourcesManager::getInstance()
{
    static ResourcesManager* instance = new ResourcesManager();
    return instance;
}

ResourcesManager::ResourcesManager() { loadData(); }

void ResourcesManager::loadData()
{
    data_.load();
    rateCache_.valid = false;
}

StorageManager& ResourcesManager::store() const { return *StorageManager::getInstance(); }

// ---- Current area, mode, flags and mask ----

int ResourcesManager::getNowAreaNumber() const { return inRange(store().loadInt(kNowAreaNumber), 0, kLastArea); }
void ResourcesManager::setNowAreaNumber(int area) { store().saveInt(kNowAreaNumber, area); }
GameMode ResourcesManager::getGameMode() const { return gameModeFromStored(store().loadInt(kGameMode)); }
void ResourcesManager::setGameMode(GameMode mode) { store().saveInt(kGameMode, toStored(mode)); }
int ResourcesManager::getGameFlag(int flag) const { return store().loadInt(keys().gameFlag(flag)); }
void ResourcesManager::setGameFlag(int flag, int value) { store().saveInt(keys().gameFlag(flag), value); }

void ResourcesManager::onButtonMask(int bits) { store().saveInt(kButtonMask, store().loadInt(kButtonMask) | bits); }

void ResourcesManager::offButtonMask(int bits)
{
    store().saveInt(kButtonMask, store().loadInt(kButtonMask) & (eMaskAll - bits));
}

bool ResourcesManager::isButtonMask(int bits) const { return (store().loadInt(kButtonMask) & bits) != 0; }
void ResourcesManager::clearButtonMask() { store().saveInt(kButtonMask, 0); }
bool ResourcesManager::isReview() const { return getGameFlag(8) == 0; }
int ResourcesManager::getNowPage() const { return inRange(store().loadInt(kNowPage), 0, kMaxPage); }
void ResourcesManager::setNowPage(int page) { store().saveInt(kNowPage, page); }

// ---- Gauges and time bases ----

int ResourcesManager::getMotivationGauge() const
{
    return inRange(store().loadInt(kMotivationGauge), 0, kMaxMotivation);
}
void ResourcesManager::setMotivationGauge(int value) { store().saveInt(kMotivationGauge, value); }
int ResourcesManager::getVitalityGauge() const
{
    return inRange(store().loadInt(kVitalityGauge), 0, std::max(getVitalityGaugeMax(), 0));
}
void ResourcesManager::setVitalityGauge(int value) { store().saveInt(kVitalityGauge, value); }
long long ResourcesManager::getVitalityTime() const { return timeInRange(store().loadLongLong(kVitalityTime)); }
void ResourcesManager::setVitalityTime(long long ms) { store().saveLongLong(kVitalityTime, ms); }
long long ResourcesManager::getMotivationTime() const { return timeInRange(store().loadLongLong(kMotivationTime)); }
void ResourcesManager::setMotivationTime(long long ms) { store().saveLongLong(kMotivationTime, ms); }
long long ResourcesManager::getPeaceTime() const { return timeInRange(store().loadLongLong(kPeaceTime)); }
void ResourcesManager::setPeaceTime(long long ms) { store().saveLongLong(kPeaceTime, ms); }

// ---- Peace ----

double ResourcesManager::getPeaceCount() const { return inRange(store().loadDouble(kPeaceCount), 0.0, kPeaceCap); }
void ResourcesManager::setPeaceCount(double count) { store().saveDouble(kPeaceCount, inRange(count, 0.0, kPeaceCap)); }
double ResourcesManager::getPeaceTotal() const { return inRange(store().loadDouble(kPeaceTotal), 0.0, kPeaceCap); }

void ResourcesManager::addPeaceTotal(double amount)
{
    const double sum = getPeaceTotal() + amount;
    store().saveDouble(kPeaceTotal, sum >= kPeaceCap ? kPeaceCap : inRange(sum, 0.0, kPeaceCap));
}

// ---- Areas ----

int ResourcesManager::getAreaLevel(int area) const
{
    return inRange(store().loadInt(keys().areaLevel(area)), 1, kMaxLevel);
}
void ResourcesManager::setAreaLevel(int area, int level) { store().saveInt(keys().areaLevel(area), level); }
bool ResourcesManager::isAreaClear(int area) const { return store().loadBool(keys().areaClear(area)); }
void ResourcesManager::setAreaClearFlag(int area, bool on) { store().saveBool(keys().areaClear(area), on); }
bool ResourcesManager::getAreaEventFlag(int area) const { return store().loadBool(keys().areaEventFlag(area)); }
void ResourcesManager::setAreaEventFlag(int area, bool on) { store().saveBool(keys().areaEventFlag(area), on); }

double ResourcesManager::getAreaFortHp() const
{
    // A fallen fort reads 0, never below.
    return inRange(store().loadDouble(kAreaFortHp), 0.0, std::max(getAreaFortHpMax(getNowAreaNumber()), 0.0));
}

void ResourcesManager::setAreaFortHp(double hp) { store().saveDouble(kAreaFortHp, hp); }

// ---- Rare characters ----

int ResourcesManager::getSaveRare(int rare) const
{
    return inRange(store().loadInt(keys().saveRare(rare)), 0, kMaxWaitingRares);
}
void ResourcesManager::incSaveRare(int rare)
{
    store().saveInt(keys().saveRare(rare), std::min(getSaveRare(rare) + 1, kMaxWaitingRares));
}

void ResourcesManager::decSaveRare(int rare)
{
    store().saveInt(keys().saveRare(rare), std::max(getSaveRare(rare) - 1, 0));
}

int ResourcesManager::getSaveNormalRare(int rare) const
{
    return inRange(store().loadInt(keys().saveNormalRare(rare)), 0, 1);
}
void ResourcesManager::incSaveNormalRare(int rare) { store().saveInt(keys().saveNormalRare(rare), 1); }
void ResourcesManager::decSaveNormalRare(int rare) { store().saveInt(keys().saveNormalRare(rare), 0); }

void ResourcesManager::initSaveRare()
{
    for (int rare = 1; rare <= 24; ++rare) {
        store().saveInt(keys().saveRare(rare), 0);
        store().saveInt(keys().saveNormalRare(rare), 0);
    }
}

int ResourcesManager::getRareFind(int rare) const
{
    return inRange(store().loadInt(keys().rareFind(rare)), 0, kMaxCatches);
}
void ResourcesManager::setRareFind(int rare, int count) { store().saveInt(keys().rareFind(rare), count); }
int ResourcesManager::getMessRareArea() const { return inRange(store().loadInt(kMessRareArea), 0, kLastArea); }
void ResourcesManager::setMessRareArea(int area) { store().saveInt(kMessRareArea, area); }
int ResourcesManager::getMessRareNumber() const { return inRange(store().loadInt(kMessRareNumber), 0, kMaxRare); }
void ResourcesManager::setMessRareNumber(int rare) { store().saveInt(kMessRareNumber, rare); }

// ---- Items ----

int ResourcesManager::getItemCount(ItemKind item) const
{
    return inRange(store().loadInt(keys().itemCount(toStored(item))), 0, kMaxItems);
}

void ResourcesManager::setItemCount(ItemKind item, int count)
{
    store().saveInt(keys().itemCount(toStored(item)), count);
    store().save();
}

int ResourcesManager::getItemUse(ItemKind item) const
{
    if (GameManager::isUserEvent()) return 0;
    return inRange(store().loadInt(keys().itemUse(toStored(item))), 0,
                   item == ItemKind::Guard ? kMaxGuardCharges : kMaxItems);
}

void ResourcesManager::setItemUse(ItemKind item, int value)
{
    store().saveInt(keys().itemUse(toStored(item)), value);
    store().save();
}

bool ResourcesManager::isEventItem(const std::string& key) const { return store().loadBool(key); }
void ResourcesManager::onEventItem(const std::string& key) { store().saveBool(key, true); }

// ---- Enemy and battles ----

int ResourcesManager::getEnemyStatus() const { return inRange(store().loadInt(kEnemyStatus), 0, 2); }
void ResourcesManager::setEnemyStatus(int status) { store().saveInt(kEnemyStatus, status); }
long long ResourcesManager::getEnemyTime() const { return timeInRange(store().loadLongLong(kEnemyTime)); }
void ResourcesManager::setEnemyTime(long long ms) { store().saveLongLong(kEnemyTime, ms); }
long long ResourcesManager::getEnemyTime2() const { return timeInRange(store().loadLongLong(kEnemyTime2)); }
void ResourcesManager::setEnemyTime2(long long ms) { store().saveLongLong(kEnemyTime2, ms); }
double ResourcesManager::getEnemyAttackCount() const
{
    return inRange(store().loadDouble(kEnemyAttackCount), 0.0, kPeaceCap);
}
void ResourcesManager::setEnemyAttackCount(double peace) { store().saveDouble(kEnemyAttackCount, peace); }
double ResourcesManager::getEnemyAttackCountTotal() const
{
    return inRange(store().loadDouble(kEnemyAttackCountTotal), 0.0, kPeaceCap);
}
void ResourcesManager::setEnemyAttackCountTotal(double peace) { store().saveDouble(kEnemyAttackCountTotal, peace); }
double ResourcesManager::getAttackInPeace() const
{
    return inRange(store().loadDouble(kAttackInPeace), 0.0, kPeaceCap);
}
void ResourcesManager::setAttackInPeace(double peace) { store().saveDouble(kAttackInPeace, peace); }
int ResourcesManager::getAttackTapCount() const { return std::max(store().loadInt(kAttackTapCount), 0); }
void ResourcesManager::setAttackTapCount(int taps) { store().saveInt(kAttackTapCount, taps); }

// ---- Statistics counters ----

int ResourcesManager::getEnemyIn() const { return std::max(store().loadInt(kEnemyIn), 0); }
void ResourcesManager::setEnemyIn(int value) { store().saveInt(kEnemyIn, value); }
void ResourcesManager::incEnemyIn() { setEnemyIn(grown(getEnemyIn())); }
int ResourcesManager::getEnemyAttack() const { return std::max(store().loadInt(kEnemyAttack), 0); }
void ResourcesManager::setEnemyAttack(int value) { store().saveInt(kEnemyAttack, value); }
void ResourcesManager::incEnemyAttack() { setEnemyAttack(grown(getEnemyAttack())); }
int ResourcesManager::getEnemyDown() const { return std::max(store().loadInt(kEnemyDown), 0); }
void ResourcesManager::setEnemyDown(int value) { store().saveInt(kEnemyDown, value); }
void ResourcesManager::incEnemyDown() { setEnemyDown(grown(getEnemyDown())); }
int ResourcesManager::getEnemyProtect() const { return std::max(store().loadInt(kEnemyProtect), 0); }
void ResourcesManager::setEnemyProtect(int value) { store().saveInt(kEnemyProtect, value); }
void ResourcesManager::incEnemyProtect() { setEnemyProtect(grown(getEnemyProtect())); }
int ResourcesManager::getAttackCount() const { return std::max(store().loadInt(kAttackCount), 0); }
void ResourcesManager::setAttackCount(int value) { store().saveInt(kAttackCount, value); }
void ResourcesManager::incAttackCount() { setAttackCount(grown(getAttackCount())); }
int ResourcesManager::getSnsCount() const { return std::max(store().loadInt(kSnsCount), 0); }
void ResourcesManager::setSnsCount(int value) { store().saveInt(kSnsCount, value); }
void ResourcesManager::incSnsCount() { setSnsCount(grown(getSnsCount())); }

// ---- Markers ----

void ResourcesManager::onWillEnterForeground() { store().saveBool(kForegroundMarker, true); }
void ResourcesManager::offWillEnterForeground() { store().saveBool(kForegroundMarker, false); }
bool ResourcesManager::isWillEnterForeground() const { return store().loadBool(kForegroundMarker); }
void ResourcesManager::onWillEnterBackground() { store().saveBool(kBackgroundMarker, true); }
void ResourcesManager::offWillEnterBackground() { store().saveBool(kBackgroundMarker, false); }
bool ResourcesManager::isWillEnterBackground() const { return store().loadBool(kBackgroundMarker); }

// ---- Advertisements ----

int ResourcesManager::getAdKey(int kind) const { return std::max(store().loadInt(keys().adKey(kind)), 0); }
void ResourcesManager::incAdKey(int kind) { setAdKey(kind, grown(getAdKey(kind))); }
void ResourcesManager::setAdKey(int kind, int value) { store().saveInt(keys().adKey(kind), value); }
void ResourcesManager::reqAdInter(int kind) { adRequests_.push_back(kind); }

int ResourcesManager::getReqAdInter()
{
    if (adRequests_.empty()) return 0;
    const int kind = adRequests_.front();
    adRequests_.pop_front();
    return kind;
}

// ---- Miscellaneous ----

double ResourcesManager::getMagnification() const
{
    const double factor = store().loadDouble(kMagnification);
    return std::isfinite(factor) && factor >= 1.0 ? factor : 1.0;
}

void ResourcesManager::setMagnification(double factor) { store().saveDouble(kMagnification, factor); }
