// The main scene's side of the raid and the battles: bombs go into the bomb
// container, battles are laid over the whole scene while the battle container
// (which receives their short-lived effects) exists.

#include "battle/BattleEndingLayer.h"
#include "battle/BattleLayer.h"
#include "battle/BombSprite.h"
#include "battle/EnemyLayer.h"
#include "battle/EnemySprite.h"
#include "engine/action/Actions.h"
#include "engine/event/Event.h"
#include "main/MainGameScene.h"
#include "state/GameData.h"
#include "state/GameManager.h"
#include "state/Progress.h"
#include "state/RaidState.h"
#include "widgets/GameEvents.h"

#include <algorithm>

namespace {

float wholeCoordinate(const eng::ValueMap& where, const char* key)
{
    const auto it = where.find(key);
    return it == where.end() ? 0.f : static_cast<float>(it->second.asInt());
}

} // namespace

void MainGameScene::onBombThrown(eng::EventCustom* event)
{
    eng::Node* container = getChildByTag(kBombContainerTag);
    const eng::EventPayload& payload = event->getPayload();
    if (!container || payload.getKind() != eng::EventPayload::Kind::MAP) return;
    const eng::ValueMap& where = payload.getValueMap();
    BombSprite* bomb = BombSprite::create();
    if (!bomb) return;
    container->addChild(bomb);
    bomb->runBomb({wholeCoordinate(where, events::kKeyPosX), wholeCoordinate(where, events::kKeyPosY),
                   wholeCoordinate(where, events::kKeyPosZ)});
}

void MainGameScene::onBattleRequested(eng::EventCustom* event)
{
    if (!getChildByTag(kBattleContainerTag)) return;
    eng::Layer* battle = nullptr;
    if (event->getPayload().isNone())
        battle = BattleLayer::create();
    else
        battle = BattleEndingLayer::create();
    if (!battle) return;
    battle->setOpacity(0);
    battle->runAction(eng::FadeIn::create(0.3f));
    addChild(battle);
}

void MainGameScene::endRaidLeftRunning(long long now)
{
    auto* raid = dynamic_cast<EnemyLayer*>(getChildByTag(kRaidTag));
    if (raid) raid->stopAllActions();
    // Nor does its figure finish a throw begun before the player left.
    if (EnemySprite* enemy = raid ? raid->getEnemy() : nullptr) enemy->stop();
    // The raid left running is recorded once, at the moment it would have left by
    // itself (at the latest the return), before the raids simulated for the absence.
    const int endSec = static_cast<int>(std::min(raidState().getEnemyTime(), now) / 1000);
    if (raid) raid->endAttack(false, endSec);
    raidState().setEnemyTime(now + gameData().getEnemyUpperTime(0));
    raidState().setEnemyStatus(0);
    setAreaBgm(progress().getNowAreaNumber());
}
