// The per-frame status calculation and the credit for time spent away.

#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "main/MainGameScene.h"
#include "state/GameData.h"
#include "state/GameManager.h"
#include "state/GameModel.h"
#include "state/OfflineProgress.h"
#include "state/PlayStep.h"
#include "state/ProductionRules.h"
#include "state/Progress.h"
#include "state/RaidState.h"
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
    GameModel& model = GameModel::instance();
    const long long now = GameManager::getTime();
    if (lastStatusMs_ != 0) {
        if (now - lastStatusMs_ > kFrameGapMs) progress().onWillEnterForeground();
        // Up to the last frame before leaving the game was played: that part (less
        // than a tick) earns the playing rate, only the rest the away rate.
        if (progress().isWillEnterForeground())
            showStep({play::creditPeace(model, std::min(lastStatusMs_, now), 0), std::nullopt, std::nullopt});
    }
    lastStatusMs_ = now;
    calcBackGround();
    showStep(play::step(model, now, kPeaceTickMs));
    GameBroadcasts::updateRecoveryGauge(play::recoverySeconds(model, now));
    GameBroadcasts::updateEnemyGauge(progress().getAreaFortHp(),
                                     gameData().getAreaFortHpMax(progress().getNowAreaNumber()));
}

void MainGameScene::calcBackGround()
{
    if (!progress().isWillEnterForeground()) return;
    progress().offWillEnterForeground();
    const AwaySummary::Snapshot before = AwaySummary::take();

    // Bombs that were still in the air when the player left.
    const double pending = raidState().getEnemyAttackCount();
    if (pending > 0) {
        progress().setPeaceCount(std::max(progress().getPeaceCount() - pending, 0.0));
        raidState().setEnemyAttackCount(0.0);
    }

    const long long now = GameManager::getTime();
    if (!isEnemyCheck()) {
        OfflineProgress::creditWithoutRaids(now);
    } else {
        // The raid under way when the player left is over; the next one is a full
        // delay from the return.
        if (raidState().getEnemyStatus() == 1) endRaidLeftRunning(now);
        const long long raids = OfflineProgress::settleWithRaids(now, gameData().getEnemyBackGroundTime(2),
                                                                 gameData().getEnemyBackGroundTime(3));
        // The raids of the absence stand for the live ones that fell due in it.
        if (raids > 0 && raidState().getEnemyStatus() == 0)
            raidState().setEnemyTime(now + gameData().getEnemyUpperTime(0));
    }
    // The settlement reaches the disk as one: a game killed before its next save
    // would otherwise settle the same absence again, without the charges it spent.
    StorageManager::getInstance()->save();
    welcomeBack_.settled(AwaySummary::between(before, now, productionRules().getCalcSecCountBack()));
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(events::kGuardChanged);
}
