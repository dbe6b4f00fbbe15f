/*
 * Books one catch: the stored find count decides between the popup and a plain increment, then the
 * character's bonus goes to the peace count and the total.
 */
#include "field/RareCatchReward.h"

#include "engine/scene/Director.h"
#include "field/PopupRareFound.h"
#include "state/GameData.h"
#include "state/Progress.h"
#include "state/RareProgress.h"
#include "widgets/GrantPopupQueue.h"
#include "widgets/NumberSprite.h"

#include <algorithm>

void RareCatchReward::grant(int rare, eng::Node& sceneLayer)
{
    const int caught = rareProgress().getRareFind(rare);
    if (caught == 0) {
        if (rare == 1) gameData().sendGatEvent(kGatFirstRareOne);
        GrantPopupQueue::show(sceneLayer, PopupRareFound::create(rare));
        rareProgress().setRareFind(rare, 1);
    } else if (caught < kCountCap) {
        // At the cap neither branch runs: 9998 becomes 9999, and 9999 stays.
        rareProgress().setRareFind(rare, caught + 1);
    }

    const int bonus = gameData().getRareAdd(rare);
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    if (NumberSprite* number =
            NumberSprite::create({visible.width * 0.5f + 200.f, visible.height - 380.f}, std::max(bonus, 0), 0))
        (sceneLayer.getParent() ? *sceneLayer.getParent() : sceneLayer).addChild(number);
    // The count is cut at kPeaceCap, while the total is handed the whole bonus.
    progress().setPeaceCount(std::min(progress().getPeaceCount() + bonus, Progress::kPeaceCap));
    progress().addPeaceTotal(std::max(bonus, 0));
}
