/*
 * Checks the story menu and the rare cards it opens: which buttons are enabled for the saved
 * clears and catches, what a tap asks for, and how card and menu close. Tests set progress first
 * and then open the menu, since its buttons reflect the state at opening. Replay requests leave
 * the menu as custom events, which the fixture collects in a list. Rows are scrolled into view
 * before their buttons are searched, so a button is reached through its row index and tag.
 */
#include "MenuFixture.h"
#include "engine/scene/ClippingNode.h"
#include "menus/MenuPopupRareLayer.h"
#include "menus/MenuStoryLayer.h"
#include "state/AdCounters.h"
#include "state/GameData.h"
#include "state/Progress.h"
#include "state/RareProgress.h"

#include <algorithm>

namespace {

// Listens for replay requests in place of the scene that would play them, so tests can compare the
// payloads in order.
class StoryMenuTest : public fixture::MenuTest {
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        replayListener = eng::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            events::kStoryReplay, [this](eng::EventCustom* event) { replays.push_back(event->getPayload().getInt()); });
    }
    void TearDown() override
    {
        // The listener captures this fixture while the dispatcher is reached through the shared
        // Director, so it must be removed before the fixture is destroyed.
        eng::Director::getInstance()->getEventDispatcher()->removeEventListener(replayListener);
        MenuTest::TearDown();
    }

    // Row `index` brought into view.
    eng::Node* rowOf(MenuStoryLayer* menu, int index)
    {
        const float top = menu->getTable()->minContainerOffset().y;
        // The smallest offset shows row 0 at the top and each row adds 106 points, with 0 as the
        // end of the list. With a smallest offset of -784, row 3 gives -466, while row 13 would
        // give 594 and is held at 0.
        menu->getTable()->setContentOffset({0, std::min(0.f, top + 106.f * static_cast<float>(index))});
        frames(1);
        return menu->getTable()->cellAtIndex(index);
    }
    eng::ui::Button* buttonIn(MenuStoryLayer* menu, int index, int tag) { return buttonOf(rowOf(menu, index), tag); }
    static void catchRares(int count)
    {
        // Rares are numbered from 1, not 0.
        for (int rare = 1; rare <= count; ++rare)
            rareProgress().setRareFind(rare, 1);
    }

    std::vector<int> replays;
    eng::EventListenerCustom* replayListener = nullptr;
};

TEST_F(StoryMenuTest, BeforeAnyClearOnlyTheOpeningAndTheTutorialReplay)
{
    MenuStoryLayer* menu = open(MenuStoryLayer::create());
    // Row 0 is the opening, rows 1 to 12 carry an area's story and two rares each, and row 13 is
    // the last story.
    ASSERT_EQ(menu->getTable()->numberOfCells(), 14);
    for (int row = 0; row < 14; ++row) {
        eng::ui::Button* story = buttonIn(menu, row, MenuStoryLayer::kStoryButtonTag);
        ASSERT_NE(story, nullptr) << row;
        EXPECT_EQ(story->getTitleText(), "物語" + std::to_string(row));
        EXPECT_EQ(story->isEnabled(), row == 0) << row;
        EXPECT_EQ(story->isBright(), row == 0) << row;
    }
    EXPECT_TRUE(buttonIn(menu, 0, MenuStoryLayer::kExtraButtonTag)->isEnabled()) << "the tutorial";
    eng::ui::Button* rares = buttonIn(menu, 13, MenuStoryLayer::kExtraButtonTag);
    // Enabled and bright are checked apart, because a button can refuse taps and still look
    // active.
    EXPECT_FALSE(rares->isEnabled());
    EXPECT_FALSE(rares->isBright());
    // Row n holds rare 2n - 1 on the left and 2n on the right, so row 12 ends with 23 and 24.
    for (int row = 1; row <= 12; ++row) {
        EXPECT_EQ(normalPictureOf(buttonIn(menu, row, MenuStoryLayer::kLeftRareButtonTag)),
                  frameNamed(fixture::MenuTest::formatFrame("btn_colle_off_%02d.png", 2 * row - 1)));
        EXPECT_EQ(normalPictureOf(buttonIn(menu, row, MenuStoryLayer::kRightRareButtonTag)),
                  frameNamed(fixture::MenuTest::formatFrame("btn_colle_off_%02d.png", 2 * row)));
    }
}

TEST_F(StoryMenuTest, ClearsAndCatchesOpenTheirButtonsTheNextTimeTheMenuOpens)
{
    progress().setAreaClearFlag(0, true);
    // Area flags count from 0 while area rows start at 1: flag 4 opens row 5, and row 6 stays shut
    // because flag 5 is not set.
    progress().setAreaClearFlag(4, true);
    // One short of all, so the last row's extra button must stay disabled and the right picture of
    // row 12 off.
    catchRares(23);
    MenuStoryLayer* menu = open(MenuStoryLayer::create());
    EXPECT_TRUE(buttonIn(menu, 1, MenuStoryLayer::kStoryButtonTag)->isEnabled());
    EXPECT_TRUE(buttonIn(menu, 5, MenuStoryLayer::kStoryButtonTag)->isEnabled());
    EXPECT_FALSE(buttonIn(menu, 6, MenuStoryLayer::kStoryButtonTag)->isEnabled());
    EXPECT_FALSE(buttonIn(menu, 13, MenuStoryLayer::kExtraButtonTag)->isEnabled()) << "23 of 24 caught";
    EXPECT_EQ(normalPictureOf(buttonIn(menu, 3, MenuStoryLayer::kLeftRareButtonTag)),
              frameNamed("btn_colle_on_05.png"));
    EXPECT_EQ(normalPictureOf(buttonIn(menu, 12, MenuStoryLayer::kRightRareButtonTag)),
              frameNamed("btn_colle_off_24.png"));

    rareProgress().setRareFind(24, 1);
    // The catch comes while the menu is open, so the menu is closed, given time to slide away and
    // opened anew to pick it up.
    menu->close();
    frames(30);
    menu = open(MenuStoryLayer::create());
    eng::ui::Button* rares = buttonIn(menu, 13, MenuStoryLayer::kExtraButtonTag);
    EXPECT_TRUE(rares->isEnabled());
    tap(rares);
    EXPECT_EQ(replays, (std::vector<int>{MenuStoryLayer::kReplayRares}));
    EXPECT_EQ(host->events.back(), 249);
}

TEST_F(StoryMenuTest, AReplayIsAskedForOnlyInFreePlayAndClosesTheMenu)
{
    // Makes the button in row 1 enabled, so that the tap below is refused because of the game mode
    // and not by a disabled button.
    progress().setAreaClearFlag(0, true);
    progress().setGameMode(GameMode::Tutorial2);
    MenuStoryLayer* menu = open(MenuStoryLayer::create());
    tap(buttonIn(menu, 1, MenuStoryLayer::kStoryButtonTag));
    frames(30);
    EXPECT_TRUE(replays.empty());
    EXPECT_TRUE(inScene(menu)) << "outside free play the menu stays";

    progress().setGameMode(GameMode::FreePlay);
    // Drops what was recorded so far, so the list compared below holds the free play tap alone.
    host->events.clear();
    tap(buttonIn(menu, 0, MenuStoryLayer::kExtraButtonTag));
    EXPECT_EQ(replays, (std::vector<int>{MenuStoryLayer::kReplayTutorial}));
    EXPECT_EQ(host->events, (std::vector<int>{211}));
    frames(30);
    EXPECT_FALSE(inScene(menu));

    menu = open(MenuStoryLayer::create());
    tap(buttonIn(menu, 1, MenuStoryLayer::kStoryButtonTag));
    // A story button sends its row number as the payload, while the extra buttons send their own
    // constants.
    EXPECT_EQ(replays.back(), 1);
    EXPECT_EQ(host->events.back(), 212);
}

TEST_F(StoryMenuTest, ADragOfTheListOpensNothingButTheRightHandButtonStillSounds)
{
    MenuStoryLayer* menu = open(MenuStoryLayer::create());
    // Taken after the opening, so any sound made by the menu itself is not counted.
    const size_t before = sounds();
    // Rows above stay in view while the list moves down under the finger.
    drag(worldMiddleOf(buttonIn(menu, 3, MenuStoryLayer::kLeftRareButtonTag)), {0, -100});
    frames(30);
    EXPECT_EQ(sounds(), before);
    // buttonIn scrolls row 3 back first, so this drag starts from the same place as the one
    // before. The button answers the touch with one sound, but the movement must keep the card
    // from opening.
    drag(worldMiddleOf(buttonIn(menu, 3, MenuStoryLayer::kRightRareButtonTag)), {0, -100});
    frames(30);
    EXPECT_EQ(sounds(), before + 1);
    EXPECT_EQ(findIn<MenuPopupRareLayer>(menu), nullptr);
}

TEST_F(StoryMenuTest, AnUncaughtCardHidesWhoItIsBehindADarkSilhouette)
{
    MenuStoryLayer* menu = open(MenuStoryLayer::create());
    tap(buttonIn(menu, 2, MenuStoryLayer::kRightRareButtonTag)); // rare 4
    frames(10);
    auto* card = findIn<MenuPopupRareLayer>(menu);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getRare(), 4);
    EXPECT_EQ(host->events.back(), 228);
    // The card's texts have consecutive tags, so a row number is enough to reach one.
    auto text = [&](int row) { return textOf(card->getCard(), MenuPopupRareLayer::kFirstTextTag + row); };
    // These rows hold the values that would give the rare away; row 1 is a fixed caption and stays
    // readable.
    for (int row : {0, 2, 4})
        EXPECT_EQ(text(row), "？？？？") << row;
    EXPECT_EQ(text(1), "T:txt_rp_rare");
    EXPECT_EQ(text(6), rareProgress().getRareFindStr(4)) << "the catch count still shows";
    EXPECT_EQ(text(7), "？？？？") << "a locked heading";
    EXPECT_EQ(text(8), rareProgress().getRareMessage12(4)) << "and how many catches open its body";
    EXPECT_NE(card->getCard()->getChildByTag(MenuPopupRareLayer::kSilhouetteTag), nullptr);
    // Silhouette and picture exclude each other, so both are checked.
    EXPECT_EQ(card->getCard()->getChildByTag(MenuPopupRareLayer::kPictureTag), nullptr);
}

TEST_F(StoryMenuTest, ACaughtCardShowsItsProfileAndItsCloseButtonQueuesAnInterstitial)
{
    // Five catches lie between the three that open the first profile and the ten for the third.
    // That gives open headings in rows 7 and 9 and a locked one in row 11.
    rareProgress().setRareFind(3, 5);
    MenuStoryLayer* menu = open(MenuStoryLayer::create());
    tap(buttonIn(menu, 2, MenuStoryLayer::kLeftRareButtonTag));
    frames(10);
    auto* card = findIn<MenuPopupRareLayer>(menu);
    ASSERT_NE(card, nullptr);
    auto text = [&](int row) { return textOf(card->getCard(), MenuPopupRareLayer::kFirstTextTag + row); };
    EXPECT_EQ(text(0), "レア3");
    EXPECT_EQ(text(2), gameData().getRareDegreeStr(3));
    EXPECT_EQ(text(4), gameData().getRareAddStr(3));
    EXPECT_EQ(text(7), "見出し1-3") << "three catches open the first profile";
    EXPECT_EQ(text(9), "見出し2-3");
    EXPECT_EQ(text(11), "？？？？") << "ten are needed for the third";
    EXPECT_NE(card->getCard()->getChildByTag(MenuPopupRareLayer::kPictureTag), nullptr);

    tap(buttonOf(card->getCard(), MenuPopupRareLayer::kCloseButtonTag));
    EXPECT_EQ(lastSound(), "se_btn_close.mp3");
    // Closing the card queues kind 8. The request is set at the tap, before the card is gone.
    EXPECT_EQ(adCounters().getReqAdInter(), 8);
    frames(1);
    EXPECT_EQ(findIn<MenuPopupRareLayer>(menu), nullptr);
    EXPECT_TRUE(inScene(menu));
}

TEST_F(StoryMenuTest, ATalkStartingClosesCardAndMenu)
{
    MenuStoryLayer* menu = open(MenuStoryLayer::create());
    // Opens the card directly, without a tap on its row. It stands under the menu, so it leaves
    // the scene together with it.
    menu->openPopup(1);
    frames(10);
    broadcast(events::kCloseAll);
    frames(30);
    EXPECT_FALSE(inScene(menu));
}

} // namespace
