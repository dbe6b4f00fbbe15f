// What the status menu's buttons do. The apps, the reward code, the post and the
// review answer only in free play, so a tutorial that holds the menu keeps them
// still; the item entries follow the button mask instead and tell the tutorial.

#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/WebView.h"
#include "menus/MenuPopupItemLayer.h"
#include "menus/MenuPopupReservationLayer.h"
#include "menus/MenuStatusLayer.h"
#include "services/AdManager.h"
#include "services/NativeLink.h"
#include "services/SnsManager.h"
#include "services/SoundManager.h"
#include "state/GameData.h"
#include "state/GameMode.h"
#include "state/GameNumbers.h"
#include "state/GameSettings.h"
#include "state/Inventory.h"
#include "state/PlayStatistics.h"
#include "state/Progress.h"
#include "widgets/Broadcast.h"
#include "widgets/GameEvents.h"
#include "widgets/MenuParts.h"
#include "widgets/ModalLayer.h"

namespace {

constexpr int kPopupZ = 10;
// Cell 11 holds the ninth statistic, entry 8 of the table in MenuStatusCells.cpp, so moving that
// entry means changing this number too.
constexpr int kPostCountCell = 11;
constexpr int kReviewGift = 3;

struct ItemEntry {
    int mask;
    int analytics;
    const char* tutorialKey;
};
// Ordered by item number, since onItemEntry reads the row at item - 1: item 2 takes row 1, with
// analytics 264.
constexpr ItemEntry kItemEntries[] = {
    {Progress::eMaskItem1, 252, events::kKeyTutorialItem1},
    {Progress::eMaskItem2, 264, events::kKeyTutorialItem2},
    {Progress::eMaskItem3, 273, events::kKeyTutorialItem3},
};

// The buttons beside the items answer only in free play, with the open sound.
bool startFreePlayButton()
{
    // The sound comes after the mode test, so a refused touch stays silent. Callers return on
    // false before they change anything.
    if (progress().getGameMode() != GameMode::FreePlay) return false;
    SoundManager::getInstance()->playOpen();
    return true;
}

using events::broadcast;

} // namespace

void MenuStatusLayer::onRecommendedApps()
{
    if (!startFreePlayButton()) return;
    AdManager::getInstance()->wallAdOpenMenu();
    gameData().sendGatEvent(283);
}

void MenuStatusLayer::onOurApps()
{
    // An open cover is tested first, so a second touch neither plays the sound nor stacks another
    // cover.
    if (ourApps_ || !startFreePlayButton()) return;
    AdManager::getInstance()->iconAdHidden(true);
    ModalLayer* cover = ModalLayer::create({0.f, 0.f}, 255);
    if (!cover) return;
    ourApps_ = cover;
    addChild(cover, kPopupZ);

    const std::string& address = GameSettings::get().getMakerUrl();
    eng::ui::WebView* page = eng::ui::WebView::create();
    // The page is 100 shorter than the screen and its centre is raised by 50, which leaves the
    // bottom 100 free for the close button. On a screen 960 high it is 860 high, centred at 530,
    // and spans 100 to 960.
    page->setContentSize({visibleSize().width, visibleSize().height - 100.f});
    page->setAnchorPoint({0.5f, 0.5f});
    page->setPosition(visibleSize().width / 2.f, visibleSize().height / 2.f + 50.f);
    page->setScalesPageToFit(true);
    const bool opened = page->loadURL(address);
    cover->addChild(page);
    // The page opens in the system's browser; the cover says where it went.
    const eng::Vec2 middle(visibleSize().width / 2.f, visibleSize().height / 2.f + 50.f);
    menu::addLabel(*cover, opened ? "ブラウザで ひらきました" : "ページを ひらけませんでした", 28, menu::kCream,
                   middle + eng::Vec2(0.f, 24.f), menu::Align::CENTER);
    menu::addLabel(*cover, address, 20, menu::kCream, middle - eng::Vec2(0.f, 24.f), menu::Align::CENTER);
    gameData().sendGatEvent(282);

    eng::ui::Button* closeButton = menu::sheetButton("popup_close.png");
    closeButton->setPosition(visibleSize().width - 64.f, 50.f);
    closeButton->setName("apps_close");
    closeButton->setClosesOnBack(true);
    cover->addChild(closeButton);
    closeButton->addClickEventListener([this, closeButton](eng::Ref*) { closeOurApps(closeButton); });
}

void MenuStatusLayer::closeOurApps(eng::ui::Button* closeButton)
{
    // The button is a child of the cover and may go with it, so it is switched off first, while it
    // surely exists.
    menu::setButtonActive(*closeButton, false);
    SoundManager::getInstance()->playClose();
    if (ourApps_) ourApps_->removeFromParent();
    // Clearing the pointer lets onOurApps open the cover again.
    ourApps_ = nullptr;
    // The icons stay hidden until the menu itself closes.
}

void MenuStatusLayer::onReservation()
{
    if (!startFreePlayButton()) return;
    gameData().sendGatEvent(284);
    if (MenuPopupReservationLayer* popup = MenuPopupReservationLayer::create()) addChild(popup, kPopupZ);
}

void MenuStatusLayer::onItemEntry(int item)
{
    // Guards the table index below; other numbers end here without a sound.
    if (item < 1 || item > 3) return;
    const ItemEntry& entry = kItemEntries[item - 1];
    // The mask alone decides here, not the game mode, so a tutorial can leave one item open while
    // it holds the others.
    if (progress().isButtonMask(entry.mask)) return;
    SoundManager::getInstance()->playOpen();
    gameData().sendGatEvent(entry.analytics);
    if (progress().getGameMode() != GameMode::FreePlay)
        broadcast(events::kTutorialControlUsed, std::string(entry.tutorialKey));
    if (MenuPopupItemLayer* popup = MenuPopupItemLayer::create(itemKindFromNumber(item))) addChild(popup, kPopupZ);
}

void MenuStatusLayer::onPost()
{
    if (!startFreePlayButton()) return;
    playStatistics().incSnsCount();
    // The count is raised before the cell is rebuilt, because the new cell reads its text from the
    // statistics.
    refreshCell(kPostCountCell);
    SnsManager::postTwitter(0, SnsManager::ePostStatusMenu);
}

void MenuStatusLayer::onReview()
{
    if (!startFreePlayButton()) return;
    // Flag 6 marks the gift as given. The first touch sets it and adds three, so a stock of 2
    // becomes 5; later touches go straight on to the link.
    if (progress().getGameFlag(6) == 0) {
        progress().setGameFlag(6, 1);
        inventory().setItemCount(ItemKind::Boost, inventory().getItemCount(ItemKind::Boost) + kReviewGift);
        // The menu's own listener takes the 1 as a cell index and rebuilds the item cell, whose
        // stock text was fixed when it was built.
        broadcast(events::kStatusRowChanged, 1);
    }
    gameData().sendGatEvent(251);
    NativeLink::launchUrl(gameData().getReviewUrl());
}
