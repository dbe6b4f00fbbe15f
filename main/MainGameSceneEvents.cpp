// What the main scene does when the game's custom events reach it.

#include "app/GameEvents.h"
#include "app/GameManager.h"
#include "engine/event/Event.h"
#include "main/FortLayer.h"
#include "main/MainGameScene.h"
#include "state/ResoucesManager.h"

namespace {

const eng::Value* find(const eng::ValueMap& values, const char* key)
{
    const auto it = values.find(key);
    return it == values.end() ? nullptr : &it->second;
}

void addItem(ResoucesManager& rm, int item) { rm.setItemCount(item, rm.getItemCount(item) + 1); }

// The reward of a successful social post, by where it was posted from.
void rewardSocialPost(int kind, int first)
{
    auto& rm = *ResoucesManager::getInstance();
    switch (kind) {
    case 5: // status menu: the bonus, when it can be earned again
        if (rm.isTwitterBonus()) {
            rm.resetTwitterBonnus();
            rm.resetTwitterAmp();
        }
        rm.sendGatEvent(250);
        break;
    case 3: // game clear
        addItem(rm, 3);
        rm.sendGatEvent(115);
        break;
    case 4: // a newly caught rare character; `first` is its number
        if (first == 1) rm.sendGatEvent(26);
        rm.sendGatEvent(first + 140);
        addItem(rm, rm.getRareItemNumber(first));
        break;
    case 2: // tutorial clear
        rm.resetTwitterAmp();
        break;
    default: // stage clear
        rm.resetTwitterAmp();
        rm.sendGatEvent(rm.getNowAreaNumber() + 102);
        break;
    }
}

} // namespace

void MainGameScene::onPrincessTapped(eng::EventCustom* /*event*/)
{
    auto& rm = *ResoucesManager::getInstance();
    const int vitality = rm.getVitalityGage();
    if (vitality <= 0) return;
    rm.setVitalityGage(vitality - 1);
    GameManager::updateVitalityGage(vitality - 1, rm.getVitalityGageMax());
    const int motivation = GameManager::maxCheck(rm.getMotivateionUp() + rm.getMotivationGage(), kMotivationMax);
    rm.setMotivationGage(motivation);
    GameManager::updateMotivateionGage(motivation);
    // Both periods start again at the tap.
    const long long now = GameManager::getTime();
    rm.setMotivationTime(now);
    rm.setVitalityTime(now);
}

void MainGameScene::onSocialFinished(eng::EventCustom* event)
{
    const eng::EventPayload& payload = event->getPayload();
    if (payload.getKind() != eng::EventPayload::Kind::MAP) return;
    const auto* first = find(payload.getValueMap(), events::kKeySocialFirst);
    const auto* kind = find(payload.getValueMap(), events::kKeySocialKind);
    if (!first || !kind) return;
    rewardSocialPost(kind->asInt(), first->asInt());
}

void MainGameScene::onUpdateFortBg(eng::EventCustom* /*event*/)
{
    if (FortLayer* fort = getFortLayer()) fort->updateImage();
}

void MainGameScene::onUpdateArea(eng::EventCustom* /*event*/) { changeArea(false); }

void MainGameScene::onFinishArea(eng::EventCustom* /*event*/) { startAreaEvent(false); }
