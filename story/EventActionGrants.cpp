// The steps that change the game: closing what is open, a script's one-time gift
// of peace or an item, the rare character of the tutorial, the move to the next
// area. Each lets the text go on at once.

#include "engine/base/Retained.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "state/GameManager.h"
#include "state/ResourcesManager.h"
#include "story/EventActionLayer.h"
#include "story/TalkLayer.h"
#include "widgets/AreaEventName.h"
#include "widgets/GameBroadcasts.h"
#include "widgets/GameEvents.h"
#include "widgets/NumberSprite.h"
#include "widgets/StoryEvents.h"

#include <charconv>
#include <optional>

namespace {

eng::EventDispatcher* dispatcher() { return eng::Director::getInstance()->getEventDispatcher(); }

// Keys of the one-time gifts, followed by "_" and the script's name.
constexpr const char* kPeaceGiftKey = "S669q96P";
constexpr const char* kItemGiftKey = "S6Q896QP";
constexpr int kRareTutorialFlag = 9;
constexpr int kTutorialRare = 1;
constexpr int kLastStageArea = 12;

// The whole target as a number; nothing for anything else.
std::optional<long long> wholeNumber(const std::string& text)
{
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

} // namespace

void EventActionLayer::closeAll()
{
    dispatcher()->dispatchCustomEvent(events::kCloseAll);
    endActionRemove();
}

void EventActionLayer::grantPeace()
{
    auto& rm = *ResourcesManager::getInstance();
    const long long amount = wholeNumber(target_).value_or(0);
    const std::string key = std::string(kPeaceGiftKey) + "_" + (getTalk() ? getTalk()->getScriptName() : "");
    if (!rm.isEventItem(key)) {
        rm.setPeaceCount(rm.getPeaceCount() + static_cast<double>(amount));
        rm.onEventItem(key);
        rm.addPeaceTotal(static_cast<double>(amount));
    }
    const eng::Size v = eng::Director::getInstance()->getVisibleSize();
    if (getParent())
        if (NumberSprite* number = NumberSprite::create({v.width / 2.f + 200.f, v.height - 380.f}, amount, 0))
            getParent()->addChild(number);
    endActionRemove();
}

void EventActionLayer::popRare()
{
    auto& rm = *ResourcesManager::getInstance();
    if (rm.getGameFlag(kRareTutorialFlag) == 0) {
        rm.setGameFlag(kRareTutorialFlag, 1);
        dispatcher()->dispatchCustomEvent(events::areaEventName(events::kCallRare, 1), kTutorialRare);
        rm.incSaveNormalRare(kTutorialRare);
    }
    endActionRemove();
}

void EventActionLayer::grantItem()
{
    auto& rm = *ResourcesManager::getInstance();
    const long long item = wholeNumber(target_).value_or(0);
    const std::string key = std::string(kItemGiftKey) + "_" + (getTalk() ? getTalk()->getScriptName() : "");
    if (item >= 1 && item <= 3 && !rm.isEventItem(key)) {
        const ItemKind kind = itemKindFromNumber(static_cast<int>(item));
        // Marked first: the item's count reaches the disk at once, and the mark with
        // it, so a game killed right after cannot give the item again.
        rm.onEventItem(key);
        rm.setItemCount(kind, rm.getItemCount(kind) + 1);
    }
    endActionRemove();
}

void EventActionLayer::nextScene()
{
    auto& rm = *ResourcesManager::getInstance();
    if (!GameManager::isUserEvent()) {
        const int area = rm.getNowAreaNumber();
        if (area <= kLastStageArea) {
            rm.setAreaClearFlag(area, true);
            rm.setNowAreaNumber(area + 1);
            GameBroadcasts::updateArea();
            dispatcher()->dispatchCustomEvent(events::kUpdateArea);
        }
    }
    const eng::Retained<EventActionLayer> keep(this);
    dispatcher()->dispatchCustomEvent(story::kPageTouch);
    endActionRemove();
}
