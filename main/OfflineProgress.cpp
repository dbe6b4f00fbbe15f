/*
 * Settles the peace for the span from the stored peace time to now, as plain income or as income
 * broken by simulated raids. Both ways take balance and rate from ResoucesManager, write the new
 * balance back and move the peace time to now, so the same span is not credited twice. In the raid
 * path a guard charge is tried first, and only a raid it does not stop costs peace.
 */
#include "main/OfflineProgress.h"

#include "state/GameManager.h"
#include "state/ResoucesManager.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr long long kMinuteMs = 60000;

// One raid at `raidMs` that the guard stops, if a charge is left.
bool guardRaid(ResoucesManager& rm, long long raidMs)
{
    const int charges = rm.getItemUse(1);
    if (charges <= 0) return false;
    rm.setItemUse(1, charges - 1);
    rm.addEnemyHistory(static_cast<int>(raidMs / 1000), 1, 0.0);
    rm.incEnemyAttack();
    rm.incEnemyProtect();
    return true;
}

// One raid at `raidMs` that costs peace.
void sufferRaid(ResoucesManager& rm, long long raidMs, double& peace)
{
    const long long throws = rm.getEnemyDisappearTime(0) / (rm.getEnemyAttackTime(0) + 1000);
    const double lost = OfflineProgress::raidLoss(peace, throws, rm.getEnemyDamageRate());
    rm.addEnemyHistory(static_cast<int>(raidMs / 1000), 0, lost);
    rm.incEnemyAttack();
}

} // namespace

void OfflineProgress::creditWithoutRaids(long long nowMs)
{
    auto& rm = *ResoucesManager::getInstance();
    // A clock set back would give a negative span; it counts as zero instead of taking peace away.
    const long long away = std::max(0LL, nowMs - rm.getPeaceTime());
    rm.setPeaceCount(rm.getPeaceCount() + static_cast<double>(away) / 1000.0 * rm.getCalcSecCountBack());
    rm.setPeaceTime(nowMs);
}

long long OfflineProgress::settleWithRaids(long long nowMs, int lowerMinutes, int upperMinutes)
{
    auto& rm = *ResoucesManager::getInstance();
    const double rate = rm.getCalcSecCountBack();
    // A zero interval would never move on; the shortest gap between raids is a minute.
    lowerMinutes = std::max(lowerMinutes, 1);
    upperMinutes = std::max(upperMinutes, lowerMinutes);

    long long t = rm.getPeaceTime();
    double peace = rm.getPeaceCount();
    long long raids = 0;
    // With both bounds at 10 and 25 minutes away, raids fall at minutes 10 and 20, and the last 5
    // minutes only earn.
    while (t < nowMs) {
        const int minutes = GameManager::getRand(lowerMinutes, upperMinutes);
        const long long next = t + minutes * kMinuteMs;
        if (next >= nowMs) {
            peace = std::min(peace + static_cast<double>(nowMs - t) / 1000.0 * rate, ResoucesManager::kPeaceCap);
            break;
        }
        peace += static_cast<double>(minutes * kMinuteMs) / 1000.0 * rate;
        rm.incEnemyIn();
        if (!guardRaid(rm, next)) sufferRaid(rm, next, peace);
        ++raids;
        t = next;
    }
    rm.setPeaceCount(peace);
    rm.setPeaceTime(nowMs);
    return raids;
}

double OfflineProgress::raidLoss(double& peace, long long throws, double damageRate)
{
    // Without a positive divisor a throw has no defined share; it takes nothing.
    if (damageRate <= 0.0) return 0.0;
    double lost = 0.0;
    // Each throw takes its share of what is left: 1000 at a rate of 10 loses 100, then 90, which
    // leaves 810 and returns 190.
    for (long long i = 0; i < throws; ++i) {
        const double share = peace / damageRate;
        peace -= share;
        lost = std::floor(lost + share);
    }
    return lost;
}
