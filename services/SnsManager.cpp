/*
 * Starts a post with two numbers, `first` and `kind`, and later picks the reward from the same two
 * numbers when they return in the event payload. Nothing about a pending post is kept here, so the
 * payload alone links the two steps.
 */
#include "services/SnsManager.h"

#include "engine/base/Log.h"
#include "services/NativeLink.h"
#include "state/GameData.h"
#include "state/GameNumbers.h"
#include "state/GameTexts.h"
#include "state/Inventory.h"
#include "state/PostingTimers.h"
#include "state/Progress.h"

#include <cstdio>

namespace {

void addItem(int number)
{
    const ItemKind item = itemKindFromNumber(number);
    // A number without an item leaves the inventory untouched and is logged once per number.
    if (!isKnownItem(item)) {
        eng::logOnce("sns-item:" + std::to_string(number),
                     "a shared catch names no item (" + std::to_string(number) + ")");
        return;
    }
    inventory().setItemCount(item, inventory().getItemCount(item) + 1);
}

} // namespace

void SnsManager::postTwitter(int first, int kind)
{
    char image[32];
    // 3 gives "Images/SNS/03.png". Even the longest int needs just 27 bytes with the terminator,
    // so 32 are enough.
    std::snprintf(image, sizeof image, "Images/SNS/%02d.png", first);
    NativeLink::launchTwitter(gameTexts().get(TextKey::TwitterPost), image, first, kind);
}

void SnsManager::grantPostReward(const eng::ValueMap& result)
{
    const auto firstEntry = result.find("KEYUSER29");
    const auto kindEntry = result.find("KEYUSER30");
    if (firstEntry == result.end() || kindEntry == result.end()) return;
    const int first = firstEntry->second.asInt();
    const int kind = kindEntry->second.asInt();

    switch (kind) {
    case ePostStatusMenu:
        // The timers restart only while the bonus is available, but event 250 is sent either way.
        if (postingTimers().isTwitterBonus()) {
            postingTimers().resetTwitterBonus();
            postingTimers().resetTwitterAmp();
        }
        gameData().sendGatEvent(250);
        break;
    case ePostGameClear:
        inventory().setItemCount(ItemKind::RareCall, inventory().getItemCount(ItemKind::RareCall) + 1);
        gameData().sendGatEvent(115);
        break;
    case ePostRareFound:
        // Rare 1 reports two events, 26 and 141; rare 7 reports just 147.
        if (first == 1) gameData().sendGatEvent(26);
        gameData().sendGatEvent(140 + first);
        addItem(gameData().getRareItemNumber(first));
        break;
    case ePostTutorialClear: postingTimers().resetTwitterAmp(); break;
    default:
        postingTimers().resetTwitterAmp();
        // Stage clears and unlisted kinds end here; in area 5 the event is 107.
        gameData().sendGatEvent(102 + progress().getNowAreaNumber());
        break;
    }
}
