/*
 * Holds the state of the current raid in the save: its status, two times, the peace amounts and
 * the tap count. The setters store what they are given, and the getters bring it into range, so a
 * damaged save is corrected on reading and stays as it is in the store. No signals are sent;
 * callers have to read again to see a change.
 */
#include "state/RaidState.h"

#include "state/GameModel.h"
#include "state/Progress.h"
#include "state/SaveKeys.h"
#include "state/StorageManager.h"
#include "state/StoredValues.h"

using namespace savekeys;
using stored::inRange;
using stored::timeInRange;

RaidState& raidState() { return GameModel::instance().raidState(); }

StorageManager& RaidState::store() { return *StorageManager::getInstance(); }

// Limits the status to the span from eWaiting to eLeaving, so those two must stay the lowest and
// highest values of the enum.
int RaidState::getEnemyStatus() const { return inRange(store().loadInt(kEnemyStatus), eWaiting, eLeaving); }
void RaidState::setEnemyStatus(int status) { store().saveInt(kEnemyStatus, status); }
long long RaidState::getEnemyTime() const { return timeInRange(store().loadLongLong(kEnemyTime)); }
void RaidState::setEnemyTime(long long ms) { store().saveLongLong(kEnemyTime, ms); }
long long RaidState::getEnemyTime2() const { return timeInRange(store().loadLongLong(kEnemyTime2)); }
void RaidState::setEnemyTime2(long long ms) { store().saveLongLong(kEnemyTime2, ms); }

double RaidState::getEnemyAttackCount() const
{
    // Shares its upper limit with the player's peace, so a raid amount cannot read higher than the
    // most a player can hold.
    return inRange(store().loadDouble(kEnemyAttackCount), 0.0, Progress::kPeaceCap);
}

void RaidState::setEnemyAttackCount(double peace) { store().saveDouble(kEnemyAttackCount, peace); }

double RaidState::getEnemyAttackCountTotal() const
{
    return inRange(store().loadDouble(kEnemyAttackCountTotal), 0.0, Progress::kPeaceCap);
}

void RaidState::setEnemyAttackCountTotal(double peace) { store().saveDouble(kEnemyAttackCountTotal, peace); }
double RaidState::getAttackInPeace() const
{
    return inRange(store().loadDouble(kAttackInPeace), 0.0, Progress::kPeaceCap);
}
void RaidState::setAttackInPeace(double peace) { store().saveDouble(kAttackInPeace, peace); }
// A negative stored count reads as 0; there is no upper limit.
int RaidState::getAttackTapCount() const { return std::max(store().loadInt(kAttackTapCount), 0); }
void RaidState::setAttackTapCount(int taps) { store().saveInt(kAttackTapCount, taps); }
