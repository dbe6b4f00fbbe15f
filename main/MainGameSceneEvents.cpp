// What the main scene does when the game's custom events reach it.

#include "engine/event/Event.h"
#include "main/FortLayer.h"
#include "main/MainGameScene.h"
#include "services/SnsManager.h"
#include "state/GameManager.h"
#include "state/ResourcesManager.h"
#include "widgets/GameBroadcasts.h"
#include "widgets/GameEvents.h"

void MainGameScene::onPrincessTapped(eng::EventCustom* /*event*/)
{
    auto& rm = *ResourcesManager::getInstance();
    const int vitality = rm.getVitalityGauge();
    if (vitality <= 0) return;
    rm.setVitalityGauge(vitality - 1);
    GameBroadcasts::updateVitalityGauge(vitality - 1, rm.getVitalityGaugeMax());
    const int motivation = GameManager::maxCheck(rm.getMotivationUp() + rm.getMotivationGauge(), kMotivationMax);
    rm.setMotivationGauge(motivation);
    GameBroadcasts::updateMotivationGauge(motivation);
    // Both periods start again at the tap.
    const long long now = GameManager::getTime();
    rm.setMotivationTime(now);
    rm.setVitalityTime(now);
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

void MainGameScene::onUpdateArea(eng::EventCustom* /*event*/) { changeArea(false); }

void MainGameScene::onFinishArea(eng::EventCustom* /*event*/) { startAreaEvent(false); }
