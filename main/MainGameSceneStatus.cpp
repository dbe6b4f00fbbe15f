// The per-frame status calculation and the credit for time spent away.

#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "main/MainGameScene.h"
#include "main/OfflineProgress.h"
#include "state/GameManager.h"
#include "state/ResourcesManager.h"
#include "state/StorageManager.h"
#include "widgets/GameEvents.h"

#include <algorithm>
#include <climits>

namespace {

// Peace for the time since the peace time, in steps of more than `tickMs`. The
// whole step is credited at the playing rate.
void creditPeace(ResourcesManager& rm, long long now, long long tickMs)
{
    const long long elapsed = now - rm.getPeaceTime();
    if (elapsed <= tickMs) return;
    const double rate = rm.getCalcSecCount();
    rm.setPeaceTime(now);
    const double gain = static_cast<double>(elapsed) / 1000.0 * rate;
    const double peace = rm.getPeaceCount() + gain;
    rm.setPeaceCount(peace);
    GameManager::updatePeaceGauge(peace);
    GameManager::updatePeaceGaugeSec(rate, rm.getCalcSecCount2());
    rm.addPeaceTotal(gain);
}

// One vitality point per period; the part of a period already run counts toward
// the next point, also while the gauge is full.
void refillVitality(ResourcesManager& rm, long long now)
{
    const long long period = static_cast<long long>(rm.getVitalitySec()) * 1000;
    if (period <= 0) return;
    const long long elapsed = now - rm.getVitalityTime();
    if (elapsed <= period) return;
    const long long points = elapsed / period;
    const int maximum = rm.getVitalityGaugeMax();
    const int raised = static_cast<int>(std::min<long long>(rm.getVitalityGauge() + points, INT_MAX));
    rm.setVitalityGauge(GameManager::maxCheck(raised, maximum));
    rm.setVitalityTime(now - elapsed % period);
    GameManager::updateVitalityGauge(raised, maximum);
}

// One motivation point lost per period of the current band, never below 0.
void decayMotivation(ResourcesManager& rm, long long now)
{
    const long long period = rm.getMotivationDownSec();
    if (period <= 0) return;
    const long long elapsed = now - rm.getMotivationTime();
    if (elapsed <= period) return;
    const int motivation = static_cast<int>(std::max<long long>(rm.getMotivationGauge() - elapsed / period, 0));
    rm.setMotivationGauge(motivation);
    rm.setMotivationTime(now - elapsed % period);
    GameManager::updateMotivationGauge(motivation);
}

// Seconds until the vitality gauge is full. Time before the vitality time (a clock
// set back) counts as none, so the countdown never exceeds a full refill.
int recoverySeconds(const ResourcesManager& rm, long long now)
{
    const long long missing = rm.getVitalityGaugeMax() - rm.getVitalityGauge();
    const long long elapsedSec = std::max(0LL, now - rm.getVitalityTime()) / 1000;
    const long long seconds = static_cast<long long>(rm.getVitalitySec()) * missing - elapsedSec;
    return static_cast<int>(std::clamp<long long>(seconds, 0, INT_MAX));
}

} // namespace

void MainGameScene::calcStatus()
{
    auto& rm = *ResourcesManager::getInstance();
    const long long now = GameManager::getTime();
    if (lastStatusMs_ != 0) {
        if (now - lastStatusMs_ > kFrameGapMs) rm.onWillEnterForeground();
        // Up to the last frame before leaving the game was played: that part (less
        // than a tick) earns the playing rate, only the rest the away rate.
        if (rm.isWillEnterForeground()) creditPeace(rm, std::min(lastStatusMs_, now), 0);
    }
    lastStatusMs_ = now;
    calcBackGround();
    creditPeace(rm, now, kPeaceTickMs);
    refillVitality(rm, now);
    decayMotivation(rm, now);
    GameManager::updateRecoveryGauge(recoverySeconds(rm, now));
    GameManager::updateEnemyGauge(rm.getAreaFortHp(), rm.getAreaFortHpMax(rm.getNowAreaNumber()));
}

void MainGameScene::calcBackGround()
{
    auto& rm = *ResourcesManager::getInstance();
    if (!rm.isWillEnterForeground()) return;
    rm.offWillEnterForeground();

    // Bombs that were still in the air when the player left.
    const double pending = rm.getEnemyAttackCount();
    if (pending > 0) {
        rm.setPeaceCount(std::max(rm.getPeaceCount() - pending, 0.0));
        rm.setEnemyAttackCount(0.0);
    }

    const long long now = GameManager::getTime();
    if (!isEnemyCheck()) {
        OfflineProgress::creditWithoutRaids(now);
    } else {
        // The raid under way when the player left is over; the next one is a full
        // delay from the return.
        if (rm.getEnemyStatus() == 1) endRaidLeftRunning(now);
        const long long raids =
            OfflineProgress::settleWithRaids(now, rm.getEnemyBackGroundTime(2), rm.getEnemyBackGroundTime(3));
        // The raids of the absence stand for the live ones that fell due in it.
        if (raids > 0 && rm.getEnemyStatus() == 0) rm.setEnemyTime(now + rm.getEnemyUpperTime(0));
    }
    // The settlement reaches the disk as one: a game killed before its next save
    // would otherwise settle the same absence again, without the charges it spent.
    StorageManager::getInstance()->save();
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(events::kGuardChanged);
}
