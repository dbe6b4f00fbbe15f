#include "services/SnsManager.h"

#include "engine/base/Log.h"
#include "services/NativeLink.h"
#include "state/ResourcesManager.h"

#include <cstdio>

namespace {

void addItem(ResourcesManager& rm, int number)
{
    const ItemKind item = itemKindFromNumber(number);
    if (!isKnownItem(item)) {
        eng::logOnce("sns-item:" + std::to_string(number),
                     "a shared catch names no item (" + std::to_string(number) + ")");
        return;
    }
    rm.setItemCount(item, rm.getItemCount(item) + 1);
}

} // namespace

void SnsManager::postTwitter(int first, int kind)
{
    char image[32];
    std::snprintf(image, sizeof image, "Images/SNS/%02d.png", first);
    NativeLink::launchTwitter(ResourcesManager::getInstance()->getTwitterText(), image, first, kind);
}

void SnsManager::grantPostReward(const eng::ValueMap& result)
{
    const auto firstEntry = result.find("KEYUSER29");
    const auto kindEntry = result.find("KEYUSER30");
    if (firstEntry == result.end() || kindEntry == result.end()) return;
    const int first = firstEntry->second.asInt();
    const int kind = kindEntry->second.asInt();

    auto& rm = *ResourcesManager::getInstance();
    switch (kind) {
    case ePostStatusMenu:
        if (rm.isTwitterBonus()) {
            rm.resetTwitterBonnus();
            rm.resetTwitterAmp();
        }
        rm.sendGatEvent(250);
        break;
    case ePostGameClear:
        rm.setItemCount(ItemKind::RareCall, rm.getItemCount(ItemKind::RareCall) + 1);
        rm.sendGatEvent(115);
        break;
    case ePostRareFound:
        if (first == 1) rm.sendGatEvent(26);
        rm.sendGatEvent(140 + first);
        addItem(rm, rm.getRareItemNumber(first));
        break;
    case ePostTutorialClear: rm.resetTwitterAmp(); break;
    default:
        rm.resetTwitterAmp();
        rm.sendGatEvent(102 + rm.getNowAreaNumber());
        break;
    }
}
