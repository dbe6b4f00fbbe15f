// What the main scene does when the game's custom events reach it.

#include "engine/event/Event.h"
#include "main/FortLayer.h"
#include "main/MainGameScene.h"
#include "services/SnsManager.h"
#include "state/GameData.h"
#include "state/GameManager.h"
#include "state/PlayStatistics.h"
#include "state/Progress.h"
#include "widgets/GameBroadcasts.h"
#include "widgets/GameEvents.h"
#include "widgets/NumberSprite.h"

namespace {

// Where the finger touched the princess; the middle of the field when not told.
eng::Vec2 tapPoint(const eng::EventPayload& payload)
{
    if (payload.getKind() != eng::EventPayload::Kind::MAP) return GameManager::centerArea();
    const eng::ValueMap& values = payload.getValueMap();
    const auto x = values.find(events::kKeyPosX);
    const auto y = values.find(events::kKeyPosY);
    if (x == values.end() || y == values.end()) return GameManager::centerArea();
    return {x->second.asFloat(), y->second.asFloat()};
}

} // namespace

void MainGameScene::onPrincessTapped(eng::EventCustom* event)
{
    const int vitality = progress().getVitalityGauge();
    if (vitality <= 0) return;
    progress().setVitalityGauge(vitality - 1);
    playStatistics().addTaps(1);
    GameBroadcasts::updateVitalityGauge(vitality - 1, gameData().getVitalityGaugeMax());
    const int before = progress().getMotivationGauge();
    const int motivation = GameManager::maxCheck(gameData().getMotivationUp() + before, kMotivationMax);
    progress().setMotivationGauge(motivation);
    GameBroadcasts::updateMotivationGauge(motivation);
    // The gauge shows a hundred points a step: each point the tap added is a percent of it.
    if (motivation > before) {
        const eng::Vec2 at = tapPoint(event->getPayload());
        if (NumberSprite* mark = NumberSprite::createRising(at, "+" + std::to_string(motivation - before) + "%"))
            addChild(mark, kTapMarkZ);
    }
    // Both periods start again at the tap.
    const long long now = GameManager::getTime();
    progress().setMotivationTime(now);
    progress().setVitalityTime(now);
}

void MainGameScene::onSocialFinished(eng::EventCustom* event)
{
    const eng::EventPayload& payload = event->getPayload();
    if (payload.getKind() != eng::EventPayload::Kind::MAP) return;
    SnsManager::grantPostReward(payload.getValueMap());
}

void MainGameScene::onUpdateFortBg(eng::EventCustom* /*event*/)
{
    if (FortLayer* fort = getFortLayer()) fort->updateImage();
}

// Passing false repairs the fort to the current area's maximum.
void MainGameScene::onUpdateArea(eng::EventCustom* /*event*/) { changeArea(false); }

void MainGameScene::onFinishArea(eng::EventCustom* /*event*/) { startAreaEvent(false); }
