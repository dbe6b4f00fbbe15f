/*
 * Drives the area menu and its level-up popup by touch and checks what the player sees, hears and
 * pays. A tap on a row's button opens the popup, whose own button buys the level, and the row
 * behind then shows the new level. Tests set the progress first, open the menu, and run frames so
 * that rows can follow the model and popups can open or leave before the next check. Game modes
 * and button masks change which taps count: tutorials report keys, a replay charges nothing, and a
 * mask bit silences its button.
 */
#include "MenuFixture.h"
#include "menus/MenuAreaLayer.h"
#include "menus/MenuPopupLvUpLayer.h"
#include "state/AdCounters.h"
#include "state/ProductionRules.h"
#include "state/Progress.h"

namespace {

using fixture::textOf;

class AreaMenuTest : public fixture::MenuTest {
protected:
    // Gives null when the table holds no cell for the index, so a row must be scrolled into view
    // before it is looked up.
    eng::Node* rowOf(MenuAreaLayer* menu, int index)
    {
        eng::ui::TableViewCell* cell = menu->getTable()->cellAtIndex(index);
        return cell ? cell->getChildByTag(MenuAreaLayer::kRowBackgroundTag) : nullptr;
    }
    // A missing row, a missing child and a child of another type all end as null.
    eng::ui::Button* rowButton(MenuAreaLayer* menu, int index)
    {
        eng::Node* row = rowOf(menu, index);
        return row ? dynamic_cast<eng::ui::Button*>(row->getChildByTag(MenuAreaLayer::kRowButtonTag)) : nullptr;
    }
    MenuPopupLvUpLayer* popupOf(MenuAreaLayer* menu) { return findIn<MenuPopupLvUpLayer>(menu); }
    eng::ui::Button* levelUpButton(MenuPopupLvUpLayer* popup) { return popup->getLevelUpButton(); }
    std::string valueOf(MenuPopupLvUpLayer* popup, int tag) { return textOf(popup->getWindow(), tag); }

    const std::string levelUp = "T:txt_ma_btn_lvlup";
    const std::string shortage = "T:txt_ma_btn_st";
};

TEST_F(AreaMenuTest, TheTwelvePlayableAreasAreListedAndClosedOnesShowTheirNotice)
{
    for (int area = 1; area <= 12; area += 2)
        progress().setAreaClearFlag(area, true); // 1, 3, … 11 open; 2, 4, … 12 not
    // Area 2 is one of the closed ones; a level other than the default proves that its row reads
    // the real value.
    progress().setAreaLevel(2, 7);
    MenuAreaLayer* menu = open(MenuAreaLayer::create());
    ASSERT_EQ(menu->getTable()->numberOfCells(), 12);

    std::vector<std::string> names;
    for (int index = 0; index < 12; ++index) {
        // Offset 0 shows the end of the list and each earlier row lies 106 further down: index 11
        // needs 0, index 0 needs -1166. The frame after it lets the table settle before the row is
        // looked up.
        menu->getTable()->setContentOffset({0, -106.f * static_cast<float>(11 - index)});
        frames(1);
        eng::Node* row = rowOf(menu, index);
        ASSERT_NE(row, nullptr) << index;
        names.push_back(textOf(row, MenuAreaLayer::kRowNameTag));
    }
    EXPECT_EQ(names[0], "エリア1");
    EXPECT_EQ(names[10], "エリア11");
    for (int index = 1; index < 12; index += 2)
        EXPECT_EQ(names[index], "T:txt_ma_not_open") << index;

    // The loop ended at the last row, so the list goes back to its top, where rows 0 and 1 have
    // cells again.
    menu->getTable()->setContentOffset(menu->getTable()->minContainerOffset());
    frames(1);
    eng::Node* closed = rowOf(menu, 1);
    EXPECT_EQ(textOf(closed, MenuAreaLayer::kRowLevelTag), "Lv 7") << "a closed area still shows its level";
    EXPECT_EQ(textOf(closed, MenuAreaLayer::kRowRateTag), "21/T:txt_sec_unit");
    EXPECT_EQ(dynamic_cast<eng::Sprite*>(closed)->getSpriteFrame(), frameNamed("btn_l_off.png"));
    eng::ui::Button* button = rowButton(menu, 1);
    // Closed means both dark and disabled. A row that is merely short of peace is dark too but
    // stays enabled, so the two states must be checked apart.
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(button->isBright());
    EXPECT_EQ(button->getTitleText(), "まだ行けません") << "a locked area is not short of peace";
    EXPECT_EQ(dynamic_cast<eng::Sprite*>(rowOf(menu, 0))->getSpriteFrame(), frameNamed("btn_l_on.png"));
}

TEST_F(AreaMenuTest, ARowSwitchesItsTitleWithinAFrameOfPeaceCrossingThePrice)
{
    const double price = productionRules().getAreaLevelUpCountNextLv(1);
    // The titles below spell out numbers worked from this price, so a changed table should stop
    // the test here.
    ASSERT_EQ(price, 80.0) << "the fixture's price of area 1's second level";
    progress().setPeaceCount(49.5);
    MenuAreaLayer* menu = open(MenuAreaLayer::create());
    // 80 - 49.5 is 30.5, rounded up to 31; rounding down would promise a level that 31 more peace,
    // but not 30, can buy.
    EXPECT_EQ(rowButton(menu, 0)->getTitleText(), "あと31ピース") << "what is missing, counted up";
    EXPECT_FALSE(rowButton(menu, 0)->isBright());
    EXPECT_TRUE(rowButton(menu, 0)->isEnabled()) << "short of peace the popup still opens";
    progress().setPeaceCount(79);
    frames(1);
    EXPECT_EQ(rowButton(menu, 0)->getTitleText(), "あと1ピース") << "the missing peace follows the count";

    // Exactly the price is enough; the comparison must not ask for more.
    progress().setPeaceCount(price);
    frames(1);
    EXPECT_EQ(rowButton(menu, 0)->getTitleText(), levelUp + "\n80ピース") << "the price stands under the action";
    EXPECT_TRUE(rowButton(menu, 0)->isBright());

    progress().setAreaLevel(1, 3); // bought elsewhere: the level shows at once
    frames(1);
    EXPECT_EQ(textOf(rowOf(menu, 0), MenuAreaLayer::kRowLevelTag), "Lv 3");

    // A finger resting on the button as its title switches keeps its press.
    progress().setPeaceCount(0);
    frames(1);
    const eng::Vec2 on = worldMiddleOf(rowButton(menu, 0));
    touch(eng::TouchPhase::Began, on);
    frames(1);
    // The title switches while the finger is down, and the release comes at the point measured
    // before. The button has to survive the switch: if the row were rebuilt with a new one, the
    // press would be lost and no popup would open.
    progress().setPeaceCount(1e9);
    frames(2);
    touch(eng::TouchPhase::Ended, on);
    frames(10);
    EXPECT_NE(findIn<MenuPopupLvUpLayer>(menu), nullptr);
}

TEST_F(AreaMenuTest, ALevelBoughtWithExactlyThePriceLeavesNothing)
{
    const double price = productionRules().getAreaLevelUpCountNextLv(1);
    progress().setPeaceCount(price);
    MenuAreaLayer* menu = open(MenuAreaLayer::create());
    tap(rowButton(menu, 0));
    // The popup needs some frames to open before its button is tapped.
    frames(10);
    MenuPopupLvUpLayer* popup = popupOf(menu);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(valueOf(popup, MenuPopupLvUpLayer::kLevelTag), "Lv 1");
    EXPECT_EQ(valueOf(popup, MenuPopupLvUpLayer::kPriceTag), "80");
    EXPECT_EQ(valueOf(popup, MenuPopupLvUpLayer::kRateTag), "2.00 → 4.00") << "the rate now and after the level";
    EXPECT_EQ(host->events, (std::vector<int>{174}));

    tap(levelUpButton(popup));
    frames(1);
    // The level costs all 80 peace, leaving 0. The next one costs 180, so the popup's button goes
    // dead at once and names the whole price as missing.
    EXPECT_EQ(progress().getAreaLevel(1), 2);
    EXPECT_EQ(progress().getPeaceCount(), 0.0);
    EXPECT_EQ(lastSound(), "se_lvup.mp3");
    EXPECT_TRUE(tutorialKeys.empty()) << "free play tells no tutorial";
    EXPECT_EQ(valueOf(popup, MenuPopupLvUpLayer::kLevelTag), "Lv 2");
    EXPECT_EQ(valueOf(popup, MenuPopupLvUpLayer::kRateTag), "4.00 → 6.00");
    EXPECT_FALSE(levelUpButton(popup)->isEnabled()) << "nothing left for the next level";
    EXPECT_EQ(levelUpButton(popup)->getTitleText(), "あと180ピース") << "the disabled button says what is missing";
    EXPECT_EQ(textOf(rowOf(menu, 0), MenuAreaLayer::kRowLevelTag), "Lv 2") << "the list behind follows";
}

TEST_F(AreaMenuTest, AtLevelOneHundredThePriceIsZeroAndTheButtonDoesNothing)
{
    progress().setAreaLevel(1, 100);
    // With this much peace, a refusal below can only come from the level limit.
    progress().setPeaceCount(1e9);
    MenuAreaLayer* menu = open(MenuAreaLayer::create());
    EXPECT_EQ(rowButton(menu, 0)->getTitleText(), "最大レベル") << "nothing more to buy";
    auto* popup = open(MenuPopupLvUpLayer::create(1));
    EXPECT_EQ(valueOf(popup, MenuPopupLvUpLayer::kPriceTag), "0");
    EXPECT_EQ(valueOf(popup, MenuPopupLvUpLayer::kLevelTag), "Lv 100");
    EXPECT_FALSE(levelUpButton(popup)->isEnabled());
    EXPECT_FALSE(levelUpButton(popup)->isBright());
    EXPECT_EQ(levelUpButton(popup)->getTitleText(), "最大レベル");

    const size_t before = sounds();
    levelUpButton(popup)->setEnabled(true); // even a press that reaches the handler
    tap(levelUpButton(popup));
    // The handler has to refuse by itself and not lean on the button's state. The price here is 0,
    // so a check of the peace alone would let a level 101 through.
    EXPECT_EQ(sounds(), before);
    EXPECT_EQ(progress().getAreaLevel(1), 100);
    EXPECT_EQ(progress().getPeaceCount(), 1e9);
}

TEST_F(AreaMenuTest, TutorialsHearOfTheFirstRowAndOfEveryLevelBought)
{
    progress().setGameMode(GameMode::Tutorial2);
    progress().setPeaceCount(1e9);
    MenuAreaLayer* menu = open(MenuAreaLayer::create());
    tap(rowButton(menu, 0));
    frames(10);
    MenuPopupLvUpLayer* popup = popupOf(menu);
    ASSERT_NE(popup, nullptr);
    for (int press = 0; press < 3; ++press)
        tap(levelUpButton(popup));
    // The first key comes from the row's tap, and one more follows for each of the three levels,
    // which take area 1 from level 1 to 4.
    EXPECT_EQ(tutorialKeys, (std::vector<std::string>{"KEYUSER25", "KEYUSER26", "KEYUSER26", "KEYUSER26"}));
    EXPECT_EQ(progress().getAreaLevel(1), 4);

    // A step that waits elsewhere blocks the row.
    popup->close();
    // The old popup must be gone before the tap, or the null check below would find it still
    // closing.
    frames(10);
    progress().onButtonMask(Progress::eMaskLevelUp);
    const size_t soundsBefore = sounds();
    tap(rowButton(menu, 0));
    frames(10);
    EXPECT_EQ(popupOf(menu), nullptr);
    EXPECT_EQ(sounds(), soundsBefore);
    // A blocked tap is not reported to the tutorial either, so the count stays at the four keys
    // from before.
    EXPECT_EQ(tutorialKeys.size(), 4u);

    // So does the popup's own mask bit.
    progress().offButtonMask(Progress::eMaskLevelUp);
    // The two bits work apart: with this one alone the row opens its popup again, but the button
    // inside buys nothing and the level stays 4.
    progress().onButtonMask(Progress::eMaskLevelUpButton);
    tap(rowButton(menu, 0));
    frames(10);
    ASSERT_NE(popupOf(menu), nullptr);
    tap(levelUpButton(popupOf(menu)));
    EXPECT_EQ(progress().getAreaLevel(1), 4);
}

TEST_F(AreaMenuTest, AReplayedTutorialLevelsUpForFree)
{
    progress().setGameMode(GameMode::Replay);
    progress().setPeaceCount(0);
    MenuAreaLayer* menu = open(MenuAreaLayer::create());
    // The title has no price line under it, unlike in free play, where the same action reads with
    // the 80 peace below.
    EXPECT_EQ(rowButton(menu, 0)->getTitleText(), levelUp) << "the replay offers the level-up";
    tap(rowButton(menu, 0));
    frames(10);
    MenuPopupLvUpLayer* popup = popupOf(menu);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(levelUpButton(popup)->isEnabled());
    tap(levelUpButton(popup));
    tap(levelUpButton(popup));
    EXPECT_EQ(progress().getAreaLevel(1), 3);
    // Two levels were bought with nothing in hand, and the count must not fall below zero.
    EXPECT_EQ(progress().getPeaceCount(), 0.0);
    EXPECT_EQ(tutorialKeys, (std::vector<std::string>{"KEYUSER25", "KEYUSER26", "KEYUSER26"}));
}

TEST_F(AreaMenuTest, TheCloseAreaClosesTheMenuUnlessTheTutorialHoldsIt)
{
    MenuAreaLayer* menu = open(MenuAreaLayer::create());
    // The point is measured once and used again for the second menu, which opens at the same
    // place.
    const eng::Vec2 closeTab = worldMiddleOf(menu->getCloseArea());
    auto* popup = MenuPopupLvUpLayer::create(1);
    menu->addChild(popup);
    frames(10);

    progress().onButtonMask(Progress::eMaskClose);
    tapAt(closeTab);
    tapAt(worldMiddleOf(popup->getWindow()) + eng::Vec2(270, 368)); // the popup's close button
    // As long as the wait that sees the menu gone at the end of this test, so a close that had
    // started would show.
    frames(30);
    EXPECT_TRUE(inScene(menu));
    EXPECT_TRUE(inScene(popup));
    EXPECT_EQ(adCounters().getReqAdInter(), 0);

    // The mask is still set here: it holds back the player's taps, not this broadcast.
    broadcast(events::kCloseAll); // a story step still closes both
    frames(30);
    EXPECT_FALSE(inScene(menu));

    progress().offButtonMask(Progress::eMaskClose);
    menu = open(MenuAreaLayer::create());
    // Drops what was recorded so far, so that the list below holds only the event of the closing
    // tap.
    host->events.clear();
    tapAt(closeTab);
    EXPECT_EQ(lastSound(), "se_btn_close.mp3");
    EXPECT_EQ(host->events, (std::vector<int>{173}));
    // Read straight after the tap, while the menu still has its way out to go.
    EXPECT_EQ(adCounters().getReqAdInter(), 3);
    frames(30);
    EXPECT_EQ(menu->getParent(), nullptr) << "slid away and removed";
}

TEST_F(AreaMenuTest, ThePopupsCloseButtonQueuesItsInterstitial)
{
    MenuAreaLayer* menu = open(MenuAreaLayer::create());
    tap(rowButton(menu, 0));
    frames(10);
    MenuPopupLvUpLayer* popup = popupOf(menu);
    ASSERT_NE(popup, nullptr);
    // Opening the popup has already recorded an event; without this it would stand ahead of the
    // 176.
    host->events.clear();
    tapAt(worldMiddleOf(popup->getWindow()) + eng::Vec2(270, 368));
    EXPECT_EQ(host->events, (std::vector<int>{176}));
    EXPECT_EQ(adCounters().getReqAdInter(), 8);
    frames(10);
    EXPECT_EQ(popupOf(menu), nullptr);
    EXPECT_TRUE(inScene(menu)) << "the menu stays open";
}

TEST_F(AreaMenuTest, ADragThatStartsOnARowButtonScrollsAndOpensNothing)
{
    MenuAreaLayer* menu = open(MenuAreaLayer::create());
    const float before = menu->getTable()->getContentOffset().y;
    const size_t soundsBefore = sounds();
    // The touch begins in the middle of the button, so the button sees it first. Once it turns
    // into a scroll the press has to be given up, or lifting the finger would open the popup and
    // play its sound.
    drag(worldMiddleOf(rowButton(menu, 0)), {0, 200});
    frames(30);
    // Half of the 200 dragged is enough, which leaves room for the table to settle during the
    // frames above.
    EXPECT_GT(menu->getTable()->getContentOffset().y, before + 100);
    EXPECT_EQ(popupOf(menu), nullptr);
    EXPECT_EQ(sounds(), soundsBefore);
}

} // namespace
