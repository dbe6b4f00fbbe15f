#include "state/ResoucesManager.h"

#include "state/GameManager.h"
#include "state/SaveKeys.h"
#include "state/StorageManager.h"

#include <algorithm>

using namespace savekeys;

ResoucesManager* ResoucesManager::getInstance()
{
    static ResoucesManager* instance = new ResoucesManager();
    return instance;
}

ResoucesManager::ResoucesManager() { loadData(); }

void ResoucesManager::loadData()
{
    data_.load();
    rateCache_.valid = false;
}

StorageManager& ResoucesManager::store() const { return *StorageManager::getInstance(); }

// ---- Current area, mode, flags and mask ----

int ResoucesManager::getNowAreaNumber() const { return store().loadInt(kNowAreaNumber); }
void ResoucesManager::setNowAreaNumber(int area) { store().saveInt(kNowAreaNumber, area); }
int ResoucesManager::getGameMode() const { return store().loadInt(kGameMode); }
void ResoucesManager::setGameMode(int mode) { store().saveInt(kGameMode, mode); }
int ResoucesManager::getGameFlag(int flag) const { return store().loadInt(keys().gameFlag(flag)); }
void ResoucesManager::setGameFlag(int flag, int value) { store().saveInt(keys().gameFlag(flag), value); }

void ResoucesManager::onButtonMask(int bits) { store().saveInt(kButtonMask, store().loadInt(kButtonMask) | bits); }

void ResoucesManager::offButtonMask(int bits)
{
    store().saveInt(kButtonMask, store().loadInt(kButtonMask) & (eMaskAll - bits));
}

bool ResoucesManager::isButtonMask(int bits) const { return (store().loadInt(kButtonMask) & bits) != 0; }
void ResoucesManager::clearButtonMask() { store().saveInt(kButtonMask, 0); }
bool ResoucesManager::isReview() const { return getGameFlag(8) == 0; }
int ResoucesManager::getNowPage() const { return store().loadInt(kNowPage); }
void ResoucesManager::setNowPage(int page) { store().saveInt(kNowPage, page); }

// ---- Gauges and time bases ----

int ResoucesManager::getMotivationGage() const { return store().loadInt(kMotivationGage); }
void ResoucesManager::setMotivationGage(int value) { store().saveInt(kMotivationGage, value); }
int ResoucesManager::getVitalityGage() const { return store().loadInt(kVitalityGage); }
void ResoucesManager::setVitalityGage(int value) { store().saveInt(kVitalityGage, value); }
long long ResoucesManager::getVitalityTime() const { return store().loadLongLong(kVitalityTime); }
void ResoucesManager::setVitalityTime(long long ms) { store().saveLongLong(kVitalityTime, ms); }
long long ResoucesManager::getMotivationTime() const { return store().loadLongLong(kMotivationTime); }
void ResoucesManager::setMotivationTime(long long ms) { store().saveLongLong(kMotivationTime, ms); }
long long ResoucesManager::getPeaceTime() const { return store().loadLongLong(kPeaceTime); }
void ResoucesManager::setPeaceTime(long long ms) { store().saveLongLong(kPeaceTime, ms); }

// ---- Peace ----

double ResoucesManager::getPeaceCount() const { return store().loadDouble(kPeaceCount); }
void ResoucesManager::setPeaceCount(double count)
{
    store().saveDouble(kPeaceCount, std::clamp(count, 0.0, kPeaceCap));
}
double ResoucesManager::getPeaceTotal() const { return store().loadDouble(kPeaceTotal); }

void ResoucesManager::addPeaceTotal(double amount)
{
    const double sum = getPeaceTotal() + amount;
    store().saveDouble(kPeaceTotal, sum >= kPeaceCap ? kPeaceCap : sum);
}

// ---- Areas ----

int ResoucesManager::getAreaLevel(int area) const { return store().loadInt(keys().areaLevel(area)); }
void ResoucesManager::setAreaLevel(int area, int level) { store().saveInt(keys().areaLevel(area), level); }
bool ResoucesManager::isAreaClear(int area) const { return store().loadBool(keys().areaClear(area)); }
void ResoucesManager::setAreaClearFlag(int area, bool on) { store().saveBool(keys().areaClear(area), on); }
bool ResoucesManager::getAreaEventFlag(int area) const { return store().loadBool(keys().areaEventFlag(area)); }
void ResoucesManager::setAreaEventFlag(int area, bool on) { store().saveBool(keys().areaEventFlag(area), on); }

double ResoucesManager::getAreaFortHp() const
{
    return std::min(store().loadDouble(kAreaFortHp), getAreaFortHpMax(getNowAreaNumber()));
}

void ResoucesManager::setAreaFortHp(double hp) { store().saveDouble(kAreaFortHp, hp); }

// ---- Rare characters ----

int ResoucesManager::getSaveRare(int rare) const { return store().loadInt(keys().saveRare(rare)); }
void ResoucesManager::incSaveRare(int rare) { store().saveInt(keys().saveRare(rare), getSaveRare(rare) + 1); }

void ResoucesManager::decSaveRare(int rare)
{
    store().saveInt(keys().saveRare(rare), std::max(getSaveRare(rare) - 1, 0));
}

int ResoucesManager::getSaveNormalRare(int rare) const { return store().loadInt(keys().saveNormalRare(rare)); }
void ResoucesManager::incSaveNormalRare(int rare) { store().saveInt(keys().saveNormalRare(rare), 1); }
void ResoucesManager::decSaveNormalRare(int rare) { store().saveInt(keys().saveNormalRare(rare), 0); }

void ResoucesManager::initSaveRare()
{
    for (int rare = 1; rare <= 24; ++rare) {
        store().saveInt(keys().saveRare(rare), 0);
        store().saveInt(keys().saveNormalRare(rare), 0);
    }
}

int ResoucesManager::getRareFind(int rare) const { return store().loadInt(keys().rareFind(rare)); }
void ResoucesManager::setRareFind(int rare, int count) { store().saveInt(keys().rareFind(rare), count); }
int ResoucesManager::getMessRareArea() const { return store().loadInt(kMessRareArea); }
void ResoucesManager::setMessRareArea(int area) { store().saveInt(kMessRareArea, area); }
int ResoucesManager::getMessRareNumber() const { return store().loadInt(kMessRareNumber); }
void ResoucesManager::setMessRareNumber(int rare) { store().saveInt(kMessRareNumber, rare); }

// ---- Items ----

int ResoucesManager::getItemCount(int item) const { return store().loadInt(keys().itemCount(item)); }

void ResoucesManager::setItemCount(int item, int count)
{
    store().saveInt(keys().itemCount(item), count);
    store().save();
}

int ResoucesManager::getItemUse(int item) const
{
    if (GameManager::isUserEvent()) return 0;
    return store().loadInt(keys().itemUse(item));
}

void ResoucesManager::setItemUse(int item, int value)
{
    store().saveInt(keys().itemUse(item), value);
    store().save();
}

bool ResoucesManager::isEventItem(const std::string& key) const { return store().loadBool(key); }
void ResoucesManager::onEventItem(const std::string& key) { store().saveBool(key, true); }

// ---- Enemy and battles ----

int ResoucesManager::getEnemyStatus() const { return store().loadInt(kEnemyStatus); }
void ResoucesManager::setEnemyStatus(int status) { store().saveInt(kEnemyStatus, status); }
long long ResoucesManager::getEnemyTime() const { return store().loadLongLong(kEnemyTime); }
void ResoucesManager::setEnemyTime(long long ms) { store().saveLongLong(kEnemyTime, ms); }
long long ResoucesManager::getEnemyTime2() const { return store().loadLongLong(kEnemyTime2); }
void ResoucesManager::setEnemyTime2(long long ms) { store().saveLongLong(kEnemyTime2, ms); }
double ResoucesManager::getEnemyAttackCount() const { return store().loadDouble(kEnemyAttackCount); }
void ResoucesManager::setEnemyAttackCount(double peace) { store().saveDouble(kEnemyAttackCount, peace); }
double ResoucesManager::getEnemyAttackCountTotal() const { return store().loadDouble(kEnemyAttackCountTotal); }
void ResoucesManager::setEnemyAttackCountTotal(double peace) { store().saveDouble(kEnemyAttackCountTotal, peace); }
double ResoucesManager::getAttackInPeace() const { return store().loadDouble(kAttackInPeace); }
void ResoucesManager::setAttackInPeace(double peace) { store().saveDouble(kAttackInPeace, peace); }
int ResoucesManager::getAttackTapCount() const { return store().loadInt(kAttackTapCount); }
void ResoucesManager::setAttackTapCount(int taps) { store().saveInt(kAttackTapCount, taps); }

// ---- Statistics counters ----

int ResoucesManager::getEnemyIn() const { return store().loadInt(kEnemyIn); }
void ResoucesManager::setEnemyIn(int value) { store().saveInt(kEnemyIn, value); }
void ResoucesManager::incEnemyIn() { setEnemyIn(getEnemyIn() + 1); }
int ResoucesManager::getEnemyAttack() const { return store().loadInt(kEnemyAttack); }
void ResoucesManager::setEnemyAttack(int value) { store().saveInt(kEnemyAttack, value); }
void ResoucesManager::incEnemyAttack() { setEnemyAttack(getEnemyAttack() + 1); }
int ResoucesManager::getEnemyDown() const { return store().loadInt(kEnemyDown); }
void ResoucesManager::setEnemyDown(int value) { store().saveInt(kEnemyDown, value); }
void ResoucesManager::incEnemyDown() { setEnemyDown(getEnemyDown() + 1); }
int ResoucesManager::getEnemyProtect() const { return store().loadInt(kEnemyProtect); }
void ResoucesManager::setEnemyProtect(int value) { store().saveInt(kEnemyProtect, value); }
void ResoucesManager::incEnemyProtect() { setEnemyProtect(getEnemyProtect() + 1); }
int ResoucesManager::getAttackCount() const { return store().loadInt(kAttackCount); }
void ResoucesManager::setAttackCount(int value) { store().saveInt(kAttackCount, value); }
void ResoucesManager::incAttackCount() { setAttackCount(getAttackCount() + 1); }
int ResoucesManager::getSnsCount() const { return store().loadInt(kSnsCount); }
void ResoucesManager::setSnsCount(int value) { store().saveInt(kSnsCount, value); }
void ResoucesManager::incSnsCount() { setSnsCount(getSnsCount() + 1); }

// ---- Markers ----

void ResoucesManager::onWillEnterForeground() { store().saveBool(kForegroundMarker, true); }
void ResoucesManager::offWillEnterForeground() { store().saveBool(kForegroundMarker, false); }
bool ResoucesManager::isWillEnterForeground() const { return store().loadBool(kForegroundMarker); }
void ResoucesManager::onWillEnterBackground() { store().saveBool(kBackgroundMarker, true); }
void ResoucesManager::offWillEnterBackground() { store().saveBool(kBackgroundMarker, false); }
bool ResoucesManager::isWillEnterBackground() const { return store().loadBool(kBackgroundMarker); }

// ---- Advertisements ----

int ResoucesManager::getAdKey(int kind) const { return store().loadInt(keys().adKey(kind)); }
void ResoucesManager::incAdKey(int kind) { setAdKey(kind, getAdKey(kind) + 1); }
void ResoucesManager::setAdKey(int kind, int value) { store().saveInt(keys().adKey(kind), value); }
void ResoucesManager::reqAdInter(int kind) { adRequests_.push_back(kind); }

int ResoucesManager::getReqAdInter()
{
    if (adRequests_.empty()) return 0;
    const int kind = adRequests_.front();
    adRequests_.pop_front();
    return kind;
}

// ---- Miscellaneous ----

double ResoucesManager::getMagnification() const
{
    const double factor = store().loadDouble(kMagnification);
    return factor < 1.0 ? 1.0 : factor;
}

void ResoucesManager::setMagnification(double factor) { store().saveDouble(kMagnification, factor); }
