// The status menu: its two layouts, the buttons around the items, the refresh of
// its cells, the tutorial's hold on it and the way it closes.

#include "MenuFixture.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "menus/MenuPopupItemLayer.h"
#include "menus/MenuPopupReservationLayer.h"
#include "menus/MenuStatusLayer.h"
#include "state/AdCounters.h"
#include "state/Inventory.h"
#include "state/PlayStatistics.h"
#include "state/Progress.h"
#include "widgets/GameEvents.h"

#include <functional>

namespace {

using fixture::MenuTest;

// Opens the menu on a bare layer and looks its nodes up by name or type at the moment of use,
// because the cells can be rebuilt while the menu is open. Tests that need a particular flag, mode
// or mask set it before calling open.
class StatusMenuTest : public MenuTest {
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        progress().setGameFlag(8, 1); // past the first review run, as once the main scene has been
    }

    MenuStatusLayer* open()
    {
        // The layer is kept for a second opening in the same test; setting it to null makes open
        // build a new scene.
        if (!layer) layer = bareScene();
        menu = MenuStatusLayer::create();
        layer->addChild(menu);
        // Lets the panel finish sliding in, since tests read positions and tap right after this.
        frames(20);
        return menu;
    }

    // The first node under `root` (depth first) that `match` accepts.
    static eng::Node* find(eng::Node* root, const std::function<bool(eng::Node*)>& match)
    {
        // A null root gives null, so searches can be nested without a check between them.
        if (!root) return nullptr;
        if (match(root)) return root;
        for (eng::Node* child : root->getChildren())
            if (eng::Node* found = find(child, match)) return found;
        return nullptr;
    }
    eng::Node* named(const std::string& name) const
    {
        return find(menu, [&](eng::Node* node) { return node->getName() == name; });
    }
    template <class T> T* childOf() const
    {
        // The search hands back a plain node, so the cast is repeated on the result; it gives null
        // when nothing matched.
        return dynamic_cast<T*>(find(menu, [](eng::Node* node) { return dynamic_cast<T*>(node) != nullptr; }));
    }
    // Brings row `index` of the list to the top of its window.
    void scrollTo(int index)
    {
        eng::ui::TableView* table = menu->getTable();
        float above = 0.f;
        for (int i = 0; i < index; ++i)
            above += MenuStatusLayer::cellHeight(i);
        // The view height minus the container height is the offset that shows row 0 at the top,
        // and adding the heights of the rows above lifts row `index` there. For index 2 after the
        // review run, with no code redeemed, that adds 150 + 982 = 1132. The result is not clamped
        // to the end of the list.
        const float top = table->getViewSize().height - table->getContainerSize().height;
        table->setContentOffset({0.f, top + above});
        // Gives the table a frame to lay out the rows now in its window before they are looked up.
        frames(1);
    }
    std::string statistic(int index)
    {
        scrollTo(index);
        auto* label = dynamic_cast<eng::Label*>(named("statistic_" + std::to_string(index)));
        // A missing label becomes a readable mismatch in the test output instead of a null access.
        return label ? label->getString() : "<not shown>";
    }

    eng::Layer* layer = nullptr;
    MenuStatusLayer* menu = nullptr;
};

TEST_F(StatusMenuTest, TheCellHeightsFollowTheReviewModeAndTheRewardCode)
{
    const struct {
        int review8;
        int code7;
        float cell0;
        // While flag 8 is 0 the code flag changes nothing. Once it is 1, row 0 grows to 150 and
        // row 1 to 982, and a redeemed code takes 982 - 850 = 132 points off row 1 again.
        float cell1;
    } cases[] = {{0, 0, 80.f, 342.f}, {0, 1, 80.f, 342.f}, {1, 0, 150.f, 982.f}, {1, 1, 150.f, 850.f}};
    for (const auto& c : cases) {
        progress().setGameFlag(8, c.review8);
        progress().setGameFlag(7, c.code7);
        EXPECT_EQ(MenuStatusLayer::cellHeight(0), c.cell0) << c.review8 << c.code7;
        EXPECT_EQ(MenuStatusLayer::cellHeight(1), c.cell1) << c.review8 << c.code7;
    }
    EXPECT_EQ(MenuStatusLayer::cellHeight(2), 100.f);
    for (int i = 3; i <= 11; ++i)
        EXPECT_EQ(MenuStatusLayer::cellHeight(i), 28.f);
    EXPECT_EQ(MenuStatusLayer::cellHeight(12), 260.f);
}

TEST_F(StatusMenuTest, TheReviewLayoutShowsOnlyTheItemsBesideTheHeaders)
{
    // Takes back the flag from SetUp before the menu is created, so that the table is built in the
    // review layout.
    progress().setGameFlag(8, 0);
    open();
    for (const char* entry : {"item_entry_1", "item_entry_2", "item_entry_3"})
        EXPECT_NE(named(entry), nullptr) << entry;
    for (const char* absent : {"post_button", "review_button", "reservation_entry"})
        EXPECT_EQ(named(absent), nullptr) << absent;
    // The three upper rows, nine statistics rows of 28 and the last row: 1034 points in all. A row
    // measured with the wrong layout would change the sum.
    EXPECT_EQ(menu->getTable()->getContainerSize().height, 80.f + 342.f + 100.f + 9 * 28.f + 260.f);
}

TEST_F(StatusMenuTest, ThePanelSlidesUpUnderTheHudAndTheListEndsAboveTheBottom)
{
    open();
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    eng::Node* panel = menu->getPanel();
    EXPECT_FLOAT_EQ(panel->getPosition().y, visible.height - 320.f);
    const eng::Rect list = menu->getTable()->getBoundingBox();
    // The list's box is in the panel's coordinates, so its origin is converted before it is
    // compared with the screen. At a height of 1136 the panel stands at 816 and the list reaches
    // from 16 up to 748.
    const eng::Vec2 bottom = panel->convertToWorldSpace(list.origin);
    EXPECT_FLOAT_EQ(bottom.y, 16.f);
    EXPECT_FLOAT_EQ(bottom.y + list.size.height, visible.height - 320.f - 68.f);
    // Opening hides both ads; closing the menu has to bring them back.
    EXPECT_EQ(host->adCalls, (std::vector<std::string>{"banner hidden", "wall hidden"}));
}

TEST_F(StatusMenuTest, TheReviewRewardIsGivenOnceAndEveryVisitOpensThePage)
{
    open();
    tap(named("review_button"));
    EXPECT_EQ(inventory().getItemCount(ItemKind::Boost), 3);
    // Flag 6 records that the reward was given, which keeps the second tap from raising the stock
    // beyond 3 while the page still opens and the event is still sent.
    EXPECT_EQ(progress().getGameFlag(6), 1);
    // The button is looked up again after this frame, because the reward makes cells rebuild and
    // an older pointer could be stale.
    frames(1);
    tap(named("review_button"));
    EXPECT_EQ(inventory().getItemCount(ItemKind::Boost), 3);
    EXPECT_EQ(host->urls, std::vector<std::string>(2, "https://review.example.org/peace"));
    EXPECT_EQ(host->events, (std::vector<int>{251, 251}));
    // The item cell was rebuilt with the new stock.
    auto* stock = dynamic_cast<eng::Label*>(
        find(named("item_entry_2"), [](eng::Node* node) { return node->getPositionX() > 500.f; }));
    // The stock label is found by position alone, as the first node beyond x = 500 in the entry.
    // Moving it to the left, or putting another node there, ends the test here.
    ASSERT_NE(stock, nullptr);
    EXPECT_EQ(stock->getString(), inventory().getItemCountStr(ItemKind::Boost));
}

TEST_F(StatusMenuTest, APostCountsAtOnceAndGoesToTheSocialNetwork)
{
    open();
    tap(named("post_button"));
    // The count rises with the tap itself, without waiting for an answer from the network.
    EXPECT_EQ(playStatistics().getSnsCount(), 1);
    ASSERT_EQ(host->posts.size(), 1u);
    EXPECT_EQ(host->posts[0].first, 0);
    EXPECT_EQ(host->posts[0].kind, 5);
    // Row 11 lies further down, so statistic scrolls to it before comparing its text with the
    // formatted counter.
    EXPECT_EQ(statistic(11), playStatistics().getMenuSnsCount());
}

TEST_F(StatusMenuTest, TheStatisticsFollowTheCountersWhileOpen)
{
    open();
    scrollTo(3);
    // The counters change after the rows were built, and one frame must be enough for the labels
    // to follow. Row 7 starts 4 * 28 = 112 points below row 3, so both are in the window.
    progress().addPeaceTotal(1234567.0);
    playStatistics().incEnemyAttack();
    frames(1);
    auto* total = dynamic_cast<eng::Label*>(named("statistic_3"));
    auto* attacked = dynamic_cast<eng::Label*>(named("statistic_7"));
    ASSERT_TRUE(total && attacked);
    EXPECT_EQ(total->getString(), playStatistics().getMenuPeaceCount());
    EXPECT_EQ(attacked->getString(), playStatistics().getMenuEnemyPeaceCount());
}

TEST_F(StatusMenuTest, WhileTheTutorialHoldsTheMenuOnlyUnmaskedItemEntriesAnswer)
{
    progress().setGameMode(GameMode::Tutorial4);
    // The mask holds the second item and the close tab. The post, review and reservation entries
    // have no bit here and must stay still because of the tutorial mode alone.
    progress().onButtonMask(Progress::eMaskItem2 | Progress::eMaskClose);
    open();
    for (const char* held : {"post_button", "review_button", "reservation_entry", "item_entry_2"})
        tap(named(held));
    scrollTo(1);
    // At the height of 1136 this point lies in the strip between the list's top at 748 and the
    // panel's origin at 816.
    tapAt({560.f, 790.f}); // the close tab
    frames(20);
    // Silence matters too: a held button must not even play its sound.
    EXPECT_TRUE(effectNames().empty());
    EXPECT_EQ(childOf<MenuPopupItemLayer>(), nullptr);
    EXPECT_EQ(childOf<MenuPopupReservationLayer>(), nullptr);
    EXPECT_EQ(playStatistics().getSnsCount(), 0);
    EXPECT_EQ(menu->getParent(), layer) << "still open";

    scrollTo(0);
    tap(named("item_entry_1"));
    // The first item has no mask bit, so its tap both reports its key to the tutorial and opens
    // the popup.
    EXPECT_EQ(tutorialKeys, std::vector<std::string>{"KEYUSER21"});
    auto* popup = childOf<MenuPopupItemLayer>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getItem(), ItemKind::Guard);
    EXPECT_EQ(host->events, std::vector<int>{252});
}

TEST_F(StatusMenuTest, OnTheShortScreenATutorialLiftsTheLowerItemRowsToWhereTheyStandOnTheTallOne)
{
    // A tutorial finger on the lower item rows stands where the rows stand on the tall
    // screen; on the short one the list is lifted by the difference to meet it.
    auto middleOf = [&](const char* entry) { return worldMiddleOf(named(entry)).y; };
    open();
    // Measured before the menu is removed, because the same names belong to other nodes after the
    // second opening.
    const float tall[] = {middleOf("item_entry_2"), middleOf("item_entry_3")};
    menu->removeFromParent();
    eng::Director::getInstance()->setDesignResolutionSize(640, 960);
    // Makes open build its scene anew under the height of 960.
    layer = nullptr;
    open();
    EXPECT_LT(middleOf("item_entry_3"), 16.f) << "below the list's window before the lift";
    // The payload is the lift in points. The panel hangs 320 below the top of the screen, at 816
    // on the tall screen and 640 on the short one, so the rows stand 176 lower and must rise by
    // just that much.
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(events::kLiftMenuRows, 1136 - 960);
    frames(1);
    EXPECT_FLOAT_EQ(middleOf("item_entry_2"), tall[0]);
    EXPECT_FLOAT_EQ(middleOf("item_entry_3"), tall[1]);
    // The Director is shared between tests, so a height left at 960 would shift the positions that
    // other tests expect.
    eng::Director::getInstance()->setDesignResolutionSize(640, 1136);
}

TEST_F(StatusMenuTest, AnItemsResultStandsAboveTheMenusCloseTab)
{
    progress().setGameMode(GameMode::Tutorial4);
    progress().onButtonMask(Progress::eMaskClose);
    // One in stock, so that the popup has something to use.
    inventory().setItemCount(ItemKind::Boost, 1);
    open();
    tap(named("item_entry_2"));
    frames(10);
    tap(named("item_use"));
    frames(10);
    // The upper half of the result's close button lies over the menu's close tab.
    eng::Node* close = named("item_result_close");
    ASSERT_NE(close, nullptr);
    // tapAt takes world coordinates, so the point within the button is converted. Had the tab
    // below taken the touch, KEYUSER27 would be missing and the result would still stand.
    tapAt(close->convertToWorldSpace({32.f, 56.f}));
    // One key for each step in order: opening the entry, using the item, closing the result.
    EXPECT_EQ(tutorialKeys, (std::vector<std::string>{"KEYUSER22", "KEYUSER24", "KEYUSER27"}));
    frames(10);
    EXPECT_EQ(named("item_result_close"), nullptr);
    EXPECT_EQ(menu->getParent(), layer);
}

TEST_F(StatusMenuTest, TheCloseTabSlidesTheMenuAwayAndAsksForAnInterstitial)
{
    open();
    tapAt({560.f, 790.f});
    EXPECT_EQ(effectNames(), std::vector<std::string>{"se_btn_close.mp3"});
    // The close leaves a request of kind 3 behind; the ad itself is not shown by the menu.
    EXPECT_EQ(adCounters().getReqAdInter(), 3);
    frames(30);
    // After the slide the menu has removed itself from its parent, and only then are the ads
    // checked as shown again.
    EXPECT_TRUE(layer->getChildren().empty());
    EXPECT_EQ(host->adCalls, (std::vector<std::string>{"banner hidden", "wall hidden", "banner shown", "wall shown"}));
}

TEST_F(StatusMenuTest, AWholeReloadDropsTheRewardCodeEntryOnceRedeemed)
{
    open();
    ASSERT_NE(named("reservation_entry"), nullptr);
    // Set before the event, so that the reload builds and measures the rows without the entry.
    progress().setGameFlag(7, 1);
    // The value -1 stands for the whole table, not for a single row.
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("CELLGE166A", -1);
    frames(1);
    EXPECT_EQ(named("reservation_entry"), nullptr);
    EXPECT_NE(named("item_entry_1"), nullptr);
}

TEST_F(StatusMenuTest, TheMainScenesMenuButtonOpensItInTheMenuContainer)
{
    // SetUp has already ended the review run, so without this line the check on isReview below
    // would pass whatever startScene does.
    progress().setGameFlag(8, 0);
    MainGameScene* scene = startScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(progress().isReview()) << "creating the main scene ends the review run";
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("W415IQKKAA");
    // No frame runs after the event, so the menu must be in its container as soon as the dispatch
    // returns.
    eng::Node* container = scene->getChildByTag(MainGameScene::kMenuContainerTag);
    ASSERT_EQ(container->getChildren().size(), 1u);
    EXPECT_NE(dynamic_cast<MenuStatusLayer*>(container->getChildren().front()), nullptr);
}

} // namespace
