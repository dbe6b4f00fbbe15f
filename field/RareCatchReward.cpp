#include "field/RareCatchReward.h"

#include "engine/scene/Director.h"
#include "field/PopupRareFound.h"
#include "state/ResourcesManager.h"
#include "widgets/GrantPopupQueue.h"
#include "widgets/NumberSprite.h"

#include <algorithm>

void RareCatchReward::grant(int rare, eng::Node& sceneLayer)
{
    auto* res = ResourcesManager::getInstance();
    const int caught = res->getRareFind(rare);
    if (caught == 0) {
        if (rare == 1) res->sendGatEvent(kGatFirstRareOne);
        GrantPopupQueue::show(sceneLayer, PopupRareFound::create(rare));
        res->setRareFind(rare, 1);
    } else if (caught < kCountCap) {
        res->setRareFind(rare, caught + 1);
    }

    const int bonus = res->getRareAdd(rare);
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    if (NumberSprite* number =
            NumberSprite::create({visible.width * 0.5f + 200.f, visible.height - 380.f}, std::max(bonus, 0), 0))
        (sceneLayer.getParent() ? *sceneLayer.getParent() : sceneLayer).addChild(number);
    res->setPeaceCount(std::min(res->getPeaceCount() + bonus, ResourcesManager::kPeaceCap));
    res->addPeaceTotal(std::max(bonus, 0));
}
