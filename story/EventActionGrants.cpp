// The steps that change the game: closing what is open, a script's one-time gift
// of peace or an item, the rare character of the tutorial, the move to the next
// area. Each lets the text go on at once.

#include "engine/base/Retained.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "state/GameManager.h"
#include "state/Inventory.h"
#include "state/Progress.h"
#include "state/RareProgress.h"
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
// Where a gift's number starts in the talk window, from its right and bottom edges.
constexpr float kGiftRight = 90.f;
constexpr float kGiftBottom = 44.f;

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
    const long long amount = wholeNumber(target_).value_or(0);
    const std::string key = std::string(kPeaceGiftKey) + "_" + (getTalk() ? getTalk()->getScriptName() : "");
    if (!inventory().isEventItem(key)) {
        progress().setPeaceCount(progress().getPeaceCount() + static_cast<double>(amount));
        inventory().onEventItem(key);
        progress().addPeaceTotal(static_cast<double>(amount));
    }
    // The gift rises in the window's lower right corner, beside the short last line
    // of the page that gives it: the window covers no control, so neither does the
    // number, whatever menu or popup is open beneath.
    if (eng::Sprite* window = getTalk() ? getTalk()->getWindow() : nullptr) {
        const eng::Size size = window->getContentSize();
        if (NumberSprite* number = NumberSprite::create({size.width - kGiftRight, kGiftBottom}, amount, 0))
            window->addChild(number);
    }
    endActionRemove();
}

void EventActionLayer::popRare()
{
    if (progress().getGameFlag(kRareTutorialFlag) == 0) {
        progress().setGameFlag(kRareTutorialFlag, 1);
        dispatcher()->dispatchCustomEvent(events::areaEventName(events::kCallRare, 1), kTutorialRare);
        rareProgress().incSaveNormalRare(kTutorialRare);
    }
    endActionRemove();
}

void EventActionLayer::grantItem()
{
    const long long item = wholeNumber(target_).value_or(0);
    const std::string key = std::string(kItemGiftKey) + "_" + (getTalk() ? getTalk()->getScriptName() : "");
    if (item >= 1 && item <= 3 && !inventory().isEventItem(key)) {
        const ItemKind kind = itemKindFromNumber(static_cast<int>(item));
        // Marked first: the item's count reaches the disk at once, and the mark with
        // it, so a game killed right after cannot give the item again.
        inventory().onEventItem(key);
        inventory().setItemCount(kind, inventory().getItemCount(kind) + 1);
    }
    endActionRemove();
}

void EventActionLayer::nextScene()
{
    if (!GameManager::isUserEvent()) {
        const int area = progress().getNowAreaNumber();
        if (area <= kLastStageArea) {
            progress().setAreaClearFlag(area, true);
            progress().setNowAreaNumber(area + 1);
            GameBroadcasts::updateArea();
            dispatcher()->dispatchCustomEvent(events::kUpdateArea);
        }
    }
    const eng::Retained<EventActionLayer> keep(this);
    dispatcher()->dispatchCustomEvent(story::kPageTouch);
    endActionRemove();
}
