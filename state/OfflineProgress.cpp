#include "state/OfflineProgress.h"

#include "state/GameData.h"
#include "state/GameManager.h"
#include "state/GameNumbers.h"
#include "state/Inventory.h"
#include "state/PlayStatistics.h"
#include "state/ProductionRules.h"
#include "state/Progress.h"
#include "state/RaidHistory.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

constexpr long long kMinuteMs = 60000;

// Seconds of a raid's time for the history, within what the history holds.
int historySeconds(long long raidMs) { return static_cast<int>(std::clamp<long long>(raidMs / 1000, 0, INT_MAX)); }

// One raid at `raidMs` that the guard stops, if a charge is left.
bool guardRaid(long long raidMs)
{
    const int charges = inventory().getItemUse(ItemKind::Guard);
    if (charges <= 0) return false;
    inventory().setItemUse(ItemKind::Guard, charges - 1);
    raidHistory().addEnemyHistory(historySeconds(raidMs), 1, 0.0);
    playStatistics().incEnemyAttack();
    playStatistics().incEnemyProtect();
    return true;
}

// One raid at `raidMs` that costs peace.
void sufferRaid(long long raidMs, double& peace)
{
    const long long throws = gameData().getEnemyDisappearTime(0) / (gameData().getEnemyAttackTime(0) + 1000);
    const double lost = OfflineProgress::raidLoss(peace, throws, gameData().getEnemyDamageRate());
    raidHistory().addEnemyHistory(historySeconds(raidMs), 0, lost);
    playStatistics().incEnemyAttack();
}

// What is left of the peace after one unguarded raid of middling length.
double keptShare()
{
    const long long throws = gameData().getEnemyDisappearTime(1) / (gameData().getEnemyAttackTime(1) + 1000);
    double peace = 1.0;
    OfflineProgress::raidLoss(peace, throws, gameData().getEnemyDamageRate());
    return peace;
}

// The raids of an absence far longer than the walk covers, up to where the walk
// takes over: each raid a middling interval after the last, the guard's charges
// first, then every raid keeping the same share of what is left, so the peace
// follows a geometric series. Moves `t` to the end of the raids settled and
// returns how many there were.
long long settleEarlyRaids(long long& t, double& peace, long long nowMs, int lower, int upper)
{
    const long long meanMs = std::llround((lower + upper) / 2.0 * kMinuteMs);
    const long long tailMs = OfflineProgress::kWalkedTailRaids * lower * kMinuteMs;
    if (nowMs - t <= tailMs) return 0;
    const long long settled = (nowMs - tailMs - t) / meanMs;
    long long raids = settled;
    const double production = static_cast<double>(meanMs) / 1000.0 * productionRules().getCalcSecCountBack();

    for (; raids > 0 && inventory().getItemUse(ItemKind::Guard) > 0; --raids) {
        t += meanMs;
        peace += production;
        playStatistics().incEnemyIn();
        guardRaid(t);
    }
    if (raids <= 0) return settled;
    const double q = keptShare();
    const double n = static_cast<double>(raids);
    if (q >= 1.0) {
        peace += n * production;
    } else {
        const double qn = std::pow(q, n);
        peace = qn * peace + production * q * (1.0 - qn) / (1.0 - q);
    }
    const auto counted = [raids](int count) { return static_cast<int>(std::min<long long>(count + raids, INT_MAX)); };
    playStatistics().setEnemyIn(counted(playStatistics().getEnemyIn()));
    playStatistics().setEnemyAttack(counted(playStatistics().getEnemyAttack()));
    t += raids * meanMs;
    return settled;
}

} // namespace

void OfflineProgress::creditWithoutRaids(long long nowMs)
{
    const long long away = std::max(0LL, nowMs - progress().getPeaceTime());
    const double gain = static_cast<double>(away) / 1000.0 * productionRules().getCalcSecCountBack();
    progress().setPeaceCount(progress().getPeaceCount() + gain);
    progress().addPeaceTotal(gain);
    progress().setPeaceTime(nowMs);
}

long long OfflineProgress::settleWithRaids(long long nowMs, int lowerMinutes, int upperMinutes)
{
    const double rate = productionRules().getCalcSecCountBack();
    // A zero interval would never move on; the shortest gap between raids is a minute.
    lowerMinutes = std::max(lowerMinutes, 1);
    upperMinutes = std::max(upperMinutes, lowerMinutes);

    long long t = progress().getPeaceTime();
    // What the absence produced counts into the lifetime total, whatever the raids took.
    progress().addPeaceTotal(static_cast<double>(std::max(0LL, nowMs - t)) / 1000.0 * rate);
    double peace = progress().getPeaceCount();
    long long raids = 0;
    // Settling takes bounded time however long the absence: the walk below covers
    // at most its last raids, what comes before is settled in one go.
    if (t < nowMs && (nowMs - t) / (lowerMinutes * kMinuteMs) > kWalkedRaids)
        raids = settleEarlyRaids(t, peace, nowMs, lowerMinutes, upperMinutes);

    while (t < nowMs) {
        const int minutes = GameManager::getRand(lowerMinutes, upperMinutes);
        const long long next = t + minutes * kMinuteMs;
        if (next >= nowMs) {
            peace = std::min(peace + static_cast<double>(nowMs - t) / 1000.0 * rate, Progress::kPeaceCap);
            break;
        }
        peace += static_cast<double>(minutes * kMinuteMs) / 1000.0 * rate;
        playStatistics().incEnemyIn();
        if (!guardRaid(next)) sufferRaid(next, peace);
        ++raids;
        t = next;
    }
    progress().setPeaceCount(peace);
    progress().setPeaceTime(nowMs);
    return raids;
}

double OfflineProgress::raidLoss(double& peace, long long throws, double damageRate)
{
    // Without a positive divisor a throw has no defined share; it takes nothing. A
    // divisor below 1 would take more than there is: a throw takes at most all.
    if (!(damageRate > 0.0)) return 0.0;
    damageRate = std::max(damageRate, 1.0);
    double lost = 0.0;
    for (long long i = 0; i < throws; ++i) {
        const double share = peace / damageRate;
        peace -= share;
        lost = std::floor(lost + share);
    }
    return lost;
}
