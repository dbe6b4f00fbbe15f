/*
 * Keeps two moments in the save, one for the posting bonus and one for the amplification, and
 * answers by comparing them with the current second. The reset methods move a moment into the
 * future; nothing has to run when it passes.
 */
#include "state/PostingTimers.h"

#include "state/GameData.h"
#include "state/GameManager.h"
#include "state/GameModel.h"
#include "state/SaveKeys.h"
#include "state/StorageManager.h"

#include <algorithm>
#include <climits>

using namespace savekeys;

PostingTimers& postingTimers() { return GameModel::instance().postingTimers(); }

StorageManager& PostingTimers::store() { return *StorageManager::getInstance(); }

void PostingTimers::initTwitterTime()
{
    const int now = GameManager::nowTimeSec();
    store().saveInt(kTwitterBonusTime, now);
    store().saveInt(kTwitterAmpEnd, now);
}

// Strictly after the stored second: right after initTwitterTime() this is still false until the
// clock moves on.
bool PostingTimers::isTwitterBonus() const { return store().loadInt(kTwitterBonusTime) < GameManager::nowTimeSec(); }

int PostingTimers::getTwitterRestTime() const
{
    // In 64 bits: a stored time at either end of the int range must not overflow.
    const long long rest = static_cast<long long>(store().loadInt(kTwitterBonusTime)) - GameManager::nowTimeSec();
    return static_cast<int>(std::clamp<long long>(rest, INT_MIN, INT_MAX));
}

void PostingTimers::resetTwitterBonus()
{
    // The pause comes in minutes: 30 become 1800 s.
    store().saveInt(kTwitterBonusTime, GameManager::nowTimeSec() + data_.postingBonusPauseMinutes() * 60);
}

// Already false in the stored second itself, so initTwitterTime() leaves no amplification running.
bool PostingTimers::isTwitterAmp() const { return GameManager::nowTimeSec() < store().loadInt(kTwitterAmpEnd); }
void PostingTimers::resetTwitterAmp()
{
    store().saveInt(kTwitterAmpEnd, GameManager::nowTimeSec() + data_.getTimeTwAmp());
}
