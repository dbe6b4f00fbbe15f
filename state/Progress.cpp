/*
 * Reads and writes the player's state directly in the store, keeping no copy in the object. Many
 * getters bring what they load into a valid range, while most setters store the value as given, so
 * limits are applied on reading. The setters for peace, its total, the gauges and the area levels
 * also emit a signal after saving. The limits for vitality and fort strength come from GameData,
 * the latter for whichever area is current.
 */
#include "state/Progress.h"

#include "state/GameData.h"
#include "state/GameModel.h"
#include "state/SaveKeys.h"
#include "state/StorageManager.h"
#include "state/StoredValues.h"

#include <algorithm>

using namespace savekeys;
using stored::inRange;
using stored::timeInRange;

namespace {

constexpr int kMaxMotivation = 499;
constexpr int kMaxLevel = 100;
constexpr int kMaxPage = 11;
// Index of the game flag behind isReview(), which is true while that flag is 0.
constexpr int kReviewFlag = 8;

} // namespace

Progress& progress() { return GameModel::instance().progress(); }

StorageManager& Progress::store() { return *StorageManager::getInstance(); }

// ---- Current area, mode, flags and mask ----

AreaNumber Progress::getNowAreaNumber() const { return inRange(store().loadInt(kNowAreaNumber), 0, kLastArea); }
void Progress::setNowAreaNumber(AreaNumber area) { store().saveInt(kNowAreaNumber, area); }
GameMode Progress::getGameMode() const { return gameModeFromStored(store().loadInt(kGameMode)); }
void Progress::setGameMode(GameMode mode) { store().saveInt(kGameMode, toStored(mode)); }
int Progress::getGameFlag(int flag) const { return store().loadInt(keys().gameFlag(flag)); }
void Progress::setGameFlag(int flag, int value) { store().saveInt(keys().gameFlag(flag), value); }
// Adds to the mask and leaves bits set by other callers alone.
void Progress::onButtonMask(int bits) { store().saveInt(kButtonMask, store().loadInt(kButtonMask) | bits); }
void Progress::offButtonMask(int bits)
{
    // With all 31 bits set, subtracting equals inverting: 0x7fffffff - 0x5 is 0x7ffffffa, which
    // clears bits 0x1 and 0x4 and keeps the rest. The argument must not be negative, or the
    // subtraction overflows.
    store().saveInt(kButtonMask, store().loadInt(kButtonMask) & (eMaskAll - bits));
}
// One set bit out of those asked for is enough.
bool Progress::isButtonMask(int bits) const { return (store().loadInt(kButtonMask) & bits) != 0; }
void Progress::clearButtonMask() { store().saveInt(kButtonMask, 0); }
bool Progress::isReview() const { return getGameFlag(kReviewFlag) == 0; }
int Progress::getNowPage() const { return inRange(store().loadInt(kNowPage), 0, kMaxPage); }
void Progress::setNowPage(int page) { store().saveInt(kNowPage, page); }

// ---- Gauges and time bases ----

int Progress::getMotivationGauge() const { return inRange(store().loadInt(kMotivationGauge), 0, kMaxMotivation); }
void Progress::setMotivationGauge(int value)
{
    store().saveInt(kMotivationGauge, value);
    // Read back after the save, so listeners get the limited value: a stored 600 is announced as
    // 499. Emitting before the save would announce the old one.
    changes_.motivation.emit(getMotivationGauge());
}

int Progress::getVitalityGauge() const
{
    // The inner max keeps the range valid if the data gives a negative maximum; the gauge then
    // reads 0.
    return inRange(store().loadInt(kVitalityGauge), 0, std::max(data_.getVitalityGaugeMax(), 0));
}

void Progress::setVitalityGauge(int value)
{
    store().saveInt(kVitalityGauge, value);
    // Announces the gauge as read back, so a value above the maximum reaches listeners as the
    // maximum.
    changes_.vitality.emit(getVitalityGauge());
}
long long Progress::getVitalityTime() const { return timeInRange(store().loadLongLong(kVitalityTime)); }
void Progress::setVitalityTime(long long ms) { store().saveLongLong(kVitalityTime, ms); }
long long Progress::getMotivationTime() const { return timeInRange(store().loadLongLong(kMotivationTime)); }
void Progress::setMotivationTime(long long ms) { store().saveLongLong(kMotivationTime, ms); }
long long Progress::getPeaceTime() const { return timeInRange(store().loadLongLong(kPeaceTime)); }
void Progress::setPeaceTime(long long ms) { store().saveLongLong(kPeaceTime, ms); }

// ---- Peace ----

double Progress::getPeaceCount() const { return inRange(store().loadDouble(kPeaceCount), 0.0, kPeaceCap); }
void Progress::setPeaceCount(double count)
{
    // Unlike the gauges, peace is limited before it is saved, so the store and the listeners get
    // the same number.
    const double peace = inRange(count, 0.0, kPeaceCap);
    store().saveDouble(kPeaceCount, peace);
    changes_.peace.emit(peace);
}
// Never below the peace held: a save written before every gain was counted reads
// as at least what it holds.
double Progress::getPeaceTotal() const
{
    return std::max(inRange(store().loadDouble(kPeaceTotal), 0.0, kPeaceCap), getPeaceCount());
}

void Progress::addPeaceTotal(double amount)
{
    const double sum = inRange(store().loadDouble(kPeaceTotal), 0.0, kPeaceCap) + amount;
    // The comparison catches a sum at or over the cap first, an infinite one included; what is
    // left only needs the check of inRange(). Adding 10 at 5 below the cap gives the cap.
    const double total = sum >= kPeaceCap ? kPeaceCap : inRange(sum, 0.0, kPeaceCap);
    store().saveDouble(kPeaceTotal, total);
    changes_.peaceTotal.emit(total);
}

// ---- Areas ----

int Progress::getAreaLevel(AreaNumber area) const
{
    // Levels start at 1, so a stored 0 reads as level 1.
    return inRange(store().loadInt(keys().areaLevel(area)), 1, kMaxLevel);
}
void Progress::setAreaLevel(AreaNumber area, int level)
{
    store().saveInt(keys().areaLevel(area), level);
    // Sends the area along with the level as it now reads, since listeners share one signal for
    // all areas.
    changes_.level.emit(area, getAreaLevel(area));
}
bool Progress::isAreaClear(AreaNumber area) const { return store().loadBool(keys().areaClear(area)); }
void Progress::setAreaClearFlag(AreaNumber area, bool on) { store().saveBool(keys().areaClear(area), on); }
bool Progress::getAreaEventFlag(AreaNumber area) const { return store().loadBool(keys().areaEventFlag(area)); }
void Progress::setAreaEventFlag(AreaNumber area, bool on) { store().saveBool(keys().areaEventFlag(area), on); }

double Progress::getAreaFortHp() const
{
    // A fallen fort reads 0, never below.
    return inRange(store().loadDouble(kAreaFortHp), 0.0, std::max(data_.getAreaFortHpMax(getNowAreaNumber()), 0.0));
}

// Stored unchecked and without a signal. There is one value for the current fort, not one per
// area, so it has to be set anew when the area changes.
void Progress::setAreaFortHp(double hp) { store().saveDouble(kAreaFortHp, hp); }

std::string Progress::getTextPopBattleResultFort() const
{
    // A maximum of 400 with 200 left gives exactly 50, which counts as damaged, not standing. A
    // maximum of 0 makes the percentage NaN; it fails both comparisons and ends at the fallen
    // text.
    const double percent = 100.0 / data_.getAreaFortHpMax(getNowAreaNumber()) * getAreaFortHp();
    if (percent > 50) return data_.texts().get(TextKey::BattleResultFortStanding);
    if (percent > 0) return data_.texts().get(TextKey::BattleResultFortDamaged);
    return data_.texts().get(TextKey::BattleResultFortFallen);
}

// ---- Scene backup ----

void Progress::backupScene()
{
    // There is one backup, so a second call overwrites the first. Of the area levels only the
    // first area's is kept; changes to other levels are not undone by restoreScene().
    store().saveInt(kBackupArea, getNowAreaNumber());
    store().saveInt(kBackupMode, toStored(getGameMode()));
    store().saveDouble(kBackupFortHp, getAreaFortHp());
    store().saveInt(kBackupAreaLevel, getAreaLevel(kFirstArea));
}

void Progress::restoreScene()
{
    // Needs an earlier backupScene(), as nothing here checks that one was made. The backup stays
    // in the store afterwards. Of these four setters only setAreaLevel() emits a signal, so a
    // screen showing area, mode or fort has to read them again.
    setNowAreaNumber(store().loadInt(kBackupArea));
    setGameMode(gameModeFromStored(store().loadInt(kBackupMode)));
    setAreaFortHp(store().loadDouble(kBackupFortHp));
    setAreaLevel(kFirstArea, store().loadInt(kBackupAreaLevel));
}

// ---- Markers ----

void Progress::onWillEnterForeground() { store().saveBool(kForegroundMarker, true); }
void Progress::offWillEnterForeground() { store().saveBool(kForegroundMarker, false); }
bool Progress::isWillEnterForeground() const { return store().loadBool(kForegroundMarker); }
void Progress::onWillEnterBackground() { store().saveBool(kBackgroundMarker, true); }
void Progress::offWillEnterBackground() { store().saveBool(kBackgroundMarker, false); }
bool Progress::isWillEnterBackground() const { return store().loadBool(kBackgroundMarker); }

// ---- Miscellaneous ----

double Progress::getMagnification() const
{
    const double factor = store().loadDouble(kMagnification);
    // NaN, infinity and factors below 1 all read as 1.0, so multiplying by the result never
    // shrinks a positive amount.
    return std::isfinite(factor) && factor >= 1.0 ? factor : 1.0;
}

void Progress::setMagnification(double factor) { store().saveDouble(kMagnification, factor); }
