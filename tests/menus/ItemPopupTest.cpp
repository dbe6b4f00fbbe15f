// The item popups: a guard charge exchanged for peace, the boost and the rare call
// used from their stock, their results, and what a running tutorial is told.

#include "MenuFixture.h"
#include "engine/scene/Label.h"
#include "menus/MenuPopupItemLayer.h"
#include "menus/MenuPopupItemUseLayer.h"
#include "state/Inventory.h"
#include "state/ProductionRules.h"
#include "state/Progress.h"
#include "state/RareProgress.h"
#include "state/SaveKeys.h"

#include <algorithm>

namespace {

using fixture::MenuTest;

// The open() here hides the fixture's template of the same name: it takes an item number, waits 10
// frames and does not retain the popup. A popup that has closed may therefore be gone, and a test
// may only hand its pointer to isOpen(), which compares addresses and does not look inside.
class ItemPopupTest : public MenuTest {
protected:
    // Opens the popup of `item` on a bare scene and lets it grow to full size.
    MenuPopupItemLayer* open(int item)
    {
        // The layer is made by the first open() and shared by the later ones, so several popups
        // can lie on it together. results() and isOpen() read this pointer and need an open()
        // before them.
        if (!layer) layer = bareScene();
        MenuPopupItemLayer* popup = MenuPopupItemLayer::create(itemKindFromNumber(item));
        layer->addChild(popup);
        frames(10);
        return popup;
    }

    static eng::Node* panelOf(eng::Node* popup) { return popup->getChildByTag(MenuPopupItemLayer::kFrameTag); }
    static eng::ui::Button* exchangeOf(MenuPopupItemLayer* popup)
    {
        return buttonOf(panelOf(popup), MenuPopupItemLayer::kExchangeTag);
    }
    static std::string labelText(eng::Node* popup, int tag)
    {
        auto* label = dynamic_cast<eng::Label*>(panelOf(popup)->getChildByTag(tag));
        return label ? label->getString() : "<none>";
    }
    // The labels of the popup's panel, in order.
    static std::vector<std::string> panelTexts(eng::Node* popup)
    {
        // Texts are gathered without regard to tags, so a test can look for a value such as "500%"
        // wherever it stands on the panel.
        std::vector<std::string> texts;
        for (eng::Node* child : panelOf(popup)->getChildren())
            if (auto* label = dynamic_cast<eng::Label*>(child)) texts.push_back(label->getString());
        return texts;
    }
    std::vector<MenuPopupItemUseLayer*> results() const
    {
        // A result lies on the layer beside the popup that led to it, not inside it, so it stays
        // when that popup closes.
        std::vector<MenuPopupItemUseLayer*> found;
        for (eng::Node* child : layer->getChildren())
            if (auto* result = dynamic_cast<MenuPopupItemUseLayer*>(child)) found.push_back(result);
        return found;
    }
    bool isOpen(const eng::Node* popup) const
    {
        const auto& children = layer->getChildren();
        return std::find(children.begin(), children.end(), popup) != children.end();
    }

    eng::Layer* layer = nullptr;
};

// ---- Item 1 ---------------------------------------------------------------------

TEST_F(ItemPopupTest, TheTenthChargeIsBoughtAndTheButtonTurnsOffAtOnce)
{
    // With nine charges held the next one is the tenth and costs 1,000. Once it is bought, the
    // label and the button must move on to the eleventh's 1,100.
    inventory().setItemUse(ItemKind::Guard, 9);
    progress().setPeaceCount(5000.0);
    MenuPopupItemLayer* popup = open(1);
    eng::ui::Button* exchange = exchangeOf(popup);
    ASSERT_NE(exchange, nullptr);
    EXPECT_TRUE(exchange->isEnabled());
    EXPECT_EQ(exchange->getTitleText(), "T:txt_pop_item_purchase\n1,000ピース") << "the price on the button";

    // The touch is dispatched by hand with no frames() call in between, so the checks below see
    // what the touch itself changed, before any frame update could have refreshed the button.
    auto* events = eng::Director::getInstance()->getEventDispatcher();
    // The point is given in the button's own coordinates and turned into world ones, which is what
    // the dispatcher takes. It is kept for the second tap.
    const eng::Vec2 at = exchange->convertToWorldSpace({100.f, 38.f});
    events->dispatchTouch(eng::TouchPhase::Began, 1, at);
    events->dispatchTouch(eng::TouchPhase::Ended, 1, at);
    EXPECT_EQ(inventory().getItemUse(ItemKind::Guard), 10);
    EXPECT_DOUBLE_EQ(progress().getPeaceCount(), 5000.0 - 1000.0); // the price of the tenth charge
    EXPECT_EQ(host->events, std::vector<int>{262});
    EXPECT_EQ(effectNames(), std::vector<std::string>{"se_btn_open.mp3"});
    EXPECT_FALSE(exchange->isEnabled()) << "the spend shows in the same frame";
    EXPECT_EQ(labelText(popup, MenuPopupItemLayer::kChargesTag), "10回分");
    EXPECT_EQ(labelText(popup, MenuPopupItemLayer::kPriceTag), "T:txt_pop_item_peace_count1,100");
    EXPECT_EQ(exchange->getTitleText(), "T:txt_pop_item_purchase\n1,100ピース") << "the next charge's price";

    // A second tap buys no eleventh charge.
    events->dispatchTouch(eng::TouchPhase::Began, 1, at);
    events->dispatchTouch(eng::TouchPhase::Ended, 1, at);
    // 4,000 peace is left against a shown price of 1,100, so it is the limit of ten charges that
    // stops this purchase, not the price.
    EXPECT_EQ(inventory().getItemUse(ItemKind::Guard), 10);
    EXPECT_DOUBLE_EQ(progress().getPeaceCount(), 5000.0 - 1000.0) << "the second tap pays nothing";
    EXPECT_EQ(host->events, std::vector<int>{262});

    // A frame is run because the button also follows the peace count frame by frame: 4,000 covers
    // 1,100, yet the update must not turn it on again at ten charges.
    frames(1);
    EXPECT_FALSE(exchange->isEnabled());
    EXPECT_FALSE(exchange->isBright());
    // The charges were saved at once.
    StorageManager::getInstance()->flush();
    // The file is read directly, past the storage's own values, so the flush has to come first.
    // The key ends in the item's number, 1 for the guard.
    const auto onDisk = eng::plist::readFile(saves + StorageManager::kIntFile);
    EXPECT_EQ(onDisk.at(std::string(savekeys::kItemUse) + "_1").asInt(), 10);
}

TEST_F(ItemPopupTest, WithTenChargesTheButtonStartsOffAndATapBuysNothing)
{
    inventory().setItemUse(ItemKind::Guard, 10);
    // Far more peace than any price seen here, so only the ten charges can be what keeps the
    // button off.
    progress().setPeaceCount(1e9);
    MenuPopupItemLayer* popup = open(1);
    eng::ui::Button* exchange = exchangeOf(popup);
    EXPECT_FALSE(exchange->isEnabled());
    EXPECT_FALSE(exchange->isBright());
    tap(exchange);
    EXPECT_EQ(inventory().getItemUse(ItemKind::Guard), 10);
    EXPECT_DOUBLE_EQ(progress().getPeaceCount(), 1e9);
}

TEST_F(ItemPopupTest, TheButtonTurnsOnInTheFrameProductionReachesThePrice)
{
    // This test needs the main scene, since production has to raise the peace count by itself. The
    // popup goes into that scene's menu container, and the open() helper with its bare scene is
    // not used.
    MainGameScene* scene = startScene();
    ASSERT_NE(scene, nullptr);
    progress().setPeaceCount(99.0); // the first charge costs 100; area 1 makes 2 a second
    auto* popup = MenuPopupItemLayer::create(ItemKind::Guard);
    scene->getChildByTag(MainGameScene::kMenuContainerTag)->addChild(popup);
    eng::ui::Button* exchange = exchangeOf(popup);
    EXPECT_FALSE(exchange->isEnabled());
    bool turnedOn = false;
    // One peace is missing, which at 2 a second takes half a second of game time. The bound of 120
    // frames ends the loop if production stands still.
    for (int frame = 0; frame < 120 && !turnedOn; ++frame) {
        frames(1);
        const bool affordable = progress().getPeaceCount() >= 100.0;
        // Button and peace count are compared after each single frame, so turning on one frame
        // early fails just as one frame late does.
        ASSERT_EQ(exchange->isEnabled(), affordable) << "frame " << frame << ", peace " << progress().getPeaceCount();
        turnedOn = affordable;
    }
    // Without this check the test would also pass if the peace never reached 100, as both sides of
    // the comparison would stay false throughout.
    EXPECT_TRUE(turnedOn);
}

TEST_F(ItemPopupTest, TheTutorialsExchangeHappensOnceEvenWithoutThePeace)
{
    progress().setGameMode(GameMode::Tutorial4);
    progress().setPeaceCount(100.0); // the first charge costs 100
    MenuPopupItemLayer* popup = open(1);
    tap(exchangeOf(popup));
    EXPECT_EQ(tutorialKeys, std::vector<std::string>{"KEYUSER24"});
    EXPECT_EQ(inventory().getItemUse(ItemKind::Guard), 1);
    EXPECT_DOUBLE_EQ(progress().getPeaceCount(), 0.0);
    // The exchange used up the 100 peace, which alone would turn the button off. With 1,000,000 in
    // hand and two frames for the update, it must be the used exchange that keeps it off.
    progress().setPeaceCount(1e6);
    frames(2);
    EXPECT_FALSE(exchangeOf(popup)->isEnabled()) << "off for good once used";
    // Unlike the purchase in free play, which reports 262, the tutorial's exchange sends the host
    // nothing.
    EXPECT_TRUE(host->events.empty());
}

TEST_F(ItemPopupTest, AReplayedTutorialExchangeSignalsButChangesNothing)
{
    // The starting values are not zero, so both a charge added and peace taken would show at the
    // end.
    inventory().setItemUse(ItemKind::Guard, 3);
    progress().setPeaceCount(5000.0);
    progress().setGameMode(GameMode::Replay);
    MenuPopupItemLayer* popup = open(1);
    tap(exchangeOf(popup));
    EXPECT_EQ(tutorialKeys, std::vector<std::string>{"KEYUSER24"});
    // The mode is set back before the values are read, so what is checked is what free play goes
    // on with.
    progress().setGameMode(GameMode::FreePlay);
    EXPECT_EQ(inventory().getItemUse(ItemKind::Guard), 3);
    EXPECT_DOUBLE_EQ(progress().getPeaceCount(), 5000.0);
}

TEST_F(ItemPopupTest, MaskedButtonsDoNothing)
{
    // Peace and stock are both at hand, so the masks are the only thing left to stop the exchange
    // and the use.
    progress().setPeaceCount(5000.0);
    inventory().setItemCount(ItemKind::Boost, 2);
    progress().onButtonMask(Progress::eMaskItemUse | Progress::eMaskClose);
    MenuPopupItemLayer* guard = open(1);
    tap(exchangeOf(guard));
    MenuPopupItemLayer* boost = open(2);
    tap(buttonOf(panelOf(boost), MenuPopupItemLayer::kUseTag));
    tap(buttonOf(panelOf(boost), MenuPopupItemLayer::kCloseTag));
    // A popup that is closing is gone after 10 frames in the other tests, so 20 would be enough to
    // notice one that ignored the mask.
    frames(20);
    EXPECT_EQ(inventory().getItemUse(ItemKind::Guard), 0);
    EXPECT_EQ(inventory().getItemCount(ItemKind::Boost), 2);
    EXPECT_TRUE(isOpen(boost));
    // A masked tap must not even make its sound.
    EXPECT_TRUE(effectNames().empty());
}

TEST_F(ItemPopupTest, TheCloseButtonReportsWhichItemWasLookedAt)
{
    for (int item : {1, 2, 3}) {
        MenuPopupItemLayer* popup = open(item);
        tap(buttonOf(panelOf(popup), MenuPopupItemLayer::kCloseTag));
        frames(10);
        EXPECT_FALSE(isOpen(popup)) << "item " << item;
    }
    // The events pile up over the three rounds, so this checks the order too: 263 for item 1, 267
    // for item 2 and 276 for item 3.
    EXPECT_EQ(host->events, (std::vector<int>{263, 267, 276}));
    EXPECT_EQ(effectNames(), std::vector<std::string>(3, "se_btn_close.mp3"));
}

// ---- Items 2 and 3 ---------------------------------------------------------------

TEST_F(ItemPopupTest, TheFortyFirstBoostIsSpentButTheMultiplierStaysAtFiveHundred)
{
    // Forty uses already show 500%, the basic 100 plus the 400 that getCalcSecCount2() gives. The
    // next use lowers the stock to 0 and raises the count to 41, but both the 400 and the 500%
    // stay.
    inventory().setItemUse(ItemKind::Boost, 40);
    inventory().setItemCount(ItemKind::Boost, 1);
    MenuPopupItemLayer* popup = open(2);
    EXPECT_NE(std::ranges::count(panelTexts(popup), "500%"), 0);
    tap(buttonOf(panelOf(popup), MenuPopupItemLayer::kUseTag));
    EXPECT_EQ(inventory().getItemCount(ItemKind::Boost), 0);
    EXPECT_EQ(inventory().getItemUse(ItemKind::Boost), 41);
    EXPECT_DOUBLE_EQ(productionRules().getCalcSecCount2(), 400.0);
    EXPECT_EQ(results().size(), 1u);
    EXPECT_EQ(host->events, std::vector<int>{266});

    frames(10);
    EXPECT_FALSE(isOpen(popup));
    MenuPopupItemLayer* again = open(2);
    EXPECT_NE(std::ranges::count(panelTexts(again), "500%"), 0);
    EXPECT_FALSE(buttonOf(panelOf(again), MenuPopupItemLayer::kUseTag)->isEnabled()) << "none left";
}

TEST_F(ItemPopupTest, TheRareCallInTheHomeAreaAlwaysBringsTheFirstCharacter)
{
    // No random seed is needed: in area 0 the draw has one outcome, as RareCallTest also expects
    // of drawRare(0).
    progress().setNowAreaNumber(0);
    inventory().setItemCount(ItemKind::RareCall, 1);
    std::vector<int> placed;
    auto* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    auto* listener = dispatcher->addCustomEventListener(
        "KEYUSER31_01", [&](eng::EventCustom* event) { placed.push_back(event->getPayload().getInt()); }, 1);
    MenuPopupItemLayer* popup = open(3);
    tap(buttonOf(panelOf(popup), MenuPopupItemLayer::kUseTag));
    // The listener writes into a local vector, so it has to be removed before the test returns.
    dispatcher->removeEventListener(listener);

    EXPECT_EQ(placed, std::vector<int>{1});
    EXPECT_EQ(rareProgress().getSaveRare(1), 1);
    EXPECT_EQ(inventory().getItemCount(ItemKind::RareCall), 0);
    // The stored area is 1, although the current area was set to 0.
    EXPECT_EQ(rareProgress().getMessRareArea(), 1);
    EXPECT_EQ(rareProgress().getMessRareNumber(), 1);
    EXPECT_EQ(results().size(), 1u);
    EXPECT_EQ(host->events, std::vector<int>{275});
}

TEST_F(ItemPopupTest, AReplayShowsTheUseButSpendsNothing)
{
    // The stock is left at zero on purpose, since the use button would be off in free play. The
    // seven earlier uses are there to show that a replay does not add an eighth.
    inventory().setItemUse(ItemKind::Boost, 7);
    progress().setGameMode(GameMode::ReplayedRaid);
    MenuPopupItemLayer* popup = open(2);
    eng::ui::Button* use = buttonOf(panelOf(popup), MenuPopupItemLayer::kUseTag);
    EXPECT_TRUE(use->isEnabled()) << "a replay may show the use with an empty stock";
    tap(use);
    EXPECT_EQ(results().size(), 1u);
    progress().setGameMode(GameMode::FreePlay);
    EXPECT_EQ(inventory().getItemUse(ItemKind::Boost), 7);
    EXPECT_EQ(inventory().getItemCount(ItemKind::Boost), 0);
}

TEST_F(ItemPopupTest, TheResultsCloseTellsTheTutorialAndTheGuardDisplay)
{
    progress().setGameMode(GameMode::Tutorial4);
    inventory().setItemCount(ItemKind::Boost, 1);
    int guardRefreshes = 0;
    auto* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    auto* listener = dispatcher->addCustomEventListener(
        "SGUAQKK055", [&](eng::EventCustom*) { ++guardRefreshes; }, 1);
    tap(buttonOf(panelOf(open(2)), MenuPopupItemLayer::kUseTag));
    frames(10);
    ASSERT_EQ(results().size(), 1u);
    MenuPopupItemUseLayer* result = results().front();
    eng::Node* panel = result->getChildByTag(MenuPopupItemUseLayer::kFrameTag);

    // The first tap falls on a masked button and the second on the same button unmasked. The key
    // list still holds only the use's KEYUSER24 in between, which shows that the first tap did
    // nothing.
    progress().onButtonMask(Progress::eMaskItemClose);
    tap(buttonOf(panel, MenuPopupItemUseLayer::kCloseTag));
    EXPECT_EQ(tutorialKeys, std::vector<std::string>{"KEYUSER24"});
    progress().offButtonMask(Progress::eMaskItemClose);
    tap(buttonOf(panel, MenuPopupItemUseLayer::kCloseTag));
    dispatcher->removeEventListener(listener);
    EXPECT_EQ(tutorialKeys, (std::vector<std::string>{"KEYUSER24", "KEYUSER27"}));
    // A single refresh and a single close sound, although the button was tapped twice, confirm
    // that the masked tap had no side effects.
    EXPECT_EQ(guardRefreshes, 1);
    EXPECT_EQ(effectNames(), (std::vector<std::string>{"se_btn_open.mp3", "se_lvup.mp3", "se_btn_close.mp3"}));
    frames(10);
    EXPECT_TRUE(results().empty());
}

TEST_F(ItemPopupTest, TheCloseEventClosesBothPopups)
{
    inventory().setItemCount(ItemKind::RareCall, 2);
    MenuPopupItemLayer* popup = open(3);
    // The result is made directly and not by using the item, so that the popup is still open when
    // both of them receive the event.
    layer->addChild(MenuPopupItemUseLayer::create(ItemKind::RareCall));
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("CLOSE16A6A");
    frames(10);
    EXPECT_FALSE(isOpen(popup));
    EXPECT_TRUE(results().empty());
}

} // namespace
