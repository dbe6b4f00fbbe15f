// The per-frame status calculation and the credit for time spent away.

#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "main/MainGameScene.h"
#include "state/GameManager.h"
#include "state/OfflineProgress.h"
#include "state/PlayStep.h"
#include "state/ResourcesManager.h"
#include "state/StorageManager.h"
#include "widgets/GameBroadcasts.h"
#include "widgets/GameEvents.h"

#include <algorithm>

namespace {

// Shows what one step of play changed.
void showStep(const play::Step& step)
{
    if (step.peace) {
        GameBroadcasts::updatePeaceGauge(step.peace->peace);
        GameBroadcasts::updatePeaceGaugeSec(step.peace->rate, step.peace->bonusPercent);
    }
    if (step.vitality) GameBroadcasts::updateVitalityGauge(step.vitality->raised, step.vitality->maximum);
    if (step.motivation) GameBroadcasts::updateMotivationGauge(*step.motivation);
}

} // namespace

void MainGameScene::calcStatus()
{
    auto& rm = *ResourcesManager::getInstance();
    GameModel& model = GameModel::instance();
    const long long now = GameManager::getTime();
    if (lastStatusMs_ != 0) {
        if (now - lastStatusMs_ > kFrameGapMs) rm.onWillEnterForeground();
        // Up to the last frame before leaving the game was played: that part (less
        // than a tick) earns the playing rate, only the rest the away rate.
        if (rm.isWillEnterForeground())
            showStep({play::creditPeace(model, std::min(lastStatusMs_, now), 0), std::nullopt, std::nullopt});
    }
    lastStatusMs_ = now;
    calcBackGround();
    showStep(play::step(model, now, kPeaceTickMs));
    GameBroadcasts::updateRecoveryGauge(play::recoverySeconds(model, now));
    GameBroadcasts::updateEnemyGauge(rm.getAreaFortHp(), rm.getAreaFortHpMax(rm.getNowAreaNumber()));
}

void MainGameScene::calcBackGround()
{
    auto& rm = *ResourcesManager::getInstance();
    if (!rm.isWillEnterForeground()) return;
    rm.offWillEnterForeground();
    const AwaySummary::Snapshot before = AwaySummary::take(rm);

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
    welcomeBack_.settled(AwaySummary::between(before, rm, now, rm.getCalcSecCountBack()), *this);
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(events::kGuardChanged);
}
