/*
 * Checks the main button layer by itself, in a plain scene without the game around it. Taps go in
 * as touches, and each test compares three traces: the events sent, the sounds played and the
 * numbers reported to the host. What a tap does depends on the button mask, the game mode and game
 * flag 5 in progress, which the tests set just before tapping.
 */
#include "MainSceneFixture.h"
#include "engine/ui/Button.h"
#include "main/MainGameButtonLayer.h"
#include "state/GameManager.h"
#include "state/Progress.h"
#include "support/Touches.h"
#include "widgets/GameBroadcasts.h"
#include "widgets/GameEvents.h"

#include <string>
#include <vector>

namespace {

using fixture::MainSceneTest;

class ButtonLayerTest : public MainSceneTest {
protected:
    void SetUp() override
    {
        MainSceneTest::SetUp();
        scene = eng::Scene::create();
        buttons = MainGameButtonLayer::create();
        ASSERT_NE(buttons, nullptr);
        scene->addChild(buttons);
        eng::Director::getInstance()->runWithScene(scene);
        for (const char* name :
             {events::kOpenAreaMenu, events::kGoHomeArea, events::kOpenStoryMenu, events::kOpenStatusMenu,
              events::kOpenWall, events::kStartBattle, events::kTutorialControlUsed}) {
            eng::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
                name, [this, name](eng::EventCustom* event) {
                    // An entry is the event's name, with ":" and the payload added if that is a
                    // string. This shows which control a tutorial was told about, as in
                    // "WSFSS516AA:KEYUSER15".
                    std::string heard = name;
                    if (event->getPayload().getKind() == eng::EventPayload::Kind::STRING)
                        heard += ":" + event->getPayload().getString();
                    heard_.push_back(heard);
                });
        }
    }

    // A finger down and up on the middle of `button`.
    static void tap(eng::ui::Button* button) { fixture::tap(fixture::middleOf(*button), 0); }

    size_t sounds() const { return audio->effects().size(); }

    eng::Scene* scene = nullptr;
    MainGameButtonLayer* buttons = nullptr;
    std::vector<std::string> heard_;
};

TEST_F(ButtonLayerTest, FreePlayButtonsOpenTheirMenusWithTheOpeningSound)
{
    frames(1);
    tap(buttons->getMenuButton(1));
    tap(buttons->getMenuButton(3));
    EXPECT_EQ(heard_, (std::vector<std::string>{"W215IQKKAA", "W415IQKKAA"}));
    EXPECT_EQ(sounds(), 2u);
    // Each opening is also reported to the host under its own number, 168 for button 1 and 169 for
    // button 3.
    EXPECT_EQ(host->events, (std::vector<int>{168, 169}));
}

TEST_F(ButtonLayerTest, ALockedButtonGivesNeitherSoundNorEvent)
{
    progress().onButtonMask(Progress::eMaskArea | Progress::eMaskAttack);
    tap(buttons->getMenuButton(1));
    // The second tap is made during a tutorial, to show that a locked button does not tell the
    // tutorial either.
    progress().setGameMode(GameMode::Tutorial1);
    tap(buttons->getAttackButton());
    EXPECT_TRUE(heard_.empty());
    EXPECT_EQ(sounds(), 0u);
}

TEST_F(ButtonLayerTest, DuringATutorialAnUnlockedButtonTellsTheTutorialAndStillOpens)
{
    progress().setGameMode(GameMode::Tutorial2);
    // Everything is locked first and two buttons are then freed, so button 2 stays locked.
    progress().onButtonMask(Progress::eMaskAll);
    progress().offButtonMask(Progress::eMaskArea | Progress::eMaskAttack);
    tap(buttons->getMenuButton(1));
    tap(buttons->getMenuButton(2)); // still locked
    tap(buttons->getAttackButton());
    // The tutorial hears of the tap before the menu event goes out. The attack button tells only
    // the tutorial and sends no battle event, though its sound still plays.
    EXPECT_EQ(heard_, (std::vector<std::string>{"WSFSS516AA:KEYUSER15", "W215IQKKAA", "WSFSS516AA:KEYUSER13"}));
    EXPECT_EQ(sounds(), 2u);
}

TEST_F(ButtonLayerTest, TheAttackButtonStartsABattleUntilTheGameIsCleared)
{
    tap(buttons->getAttackButton());
    EXPECT_EQ(heard_, (std::vector<std::string>{"WSFSD5KKAA"}));
    EXPECT_EQ(host->events, (std::vector<int>{33}));
    // Flag 5 marks the game as cleared, and the next tap on the attack button adds no event.
    progress().setGameFlag(5, 1);
    tap(buttons->getAttackButton());
    EXPECT_EQ(heard_.size(), 1u);
}

TEST_F(ButtonLayerTest, TheWallButtonNeverReacts)
{
    // The open-wall event is among those listened to, so a reaction would show up in heard_.
    tap(buttons->getMenuButton(4));
    EXPECT_TRUE(heard_.empty());
    EXPECT_EQ(sounds(), 0u);
}

TEST_F(ButtonLayerTest, TheAttackButtonIsShownAndHiddenByBroadcast)
{
    GameBroadcasts::updateAttackButton(false);
    EXPECT_FALSE(buttons->getAttackButton()->isVisible());
    GameBroadcasts::updateAttackButton(true);
    EXPECT_TRUE(buttons->getAttackButton()->isVisible());
}

TEST_F(ButtonLayerTest, PageMovesKeepTheAttackButtonLargeForTwoSeconds)
{
    eng::ui::Button* attack = buttons->getAttackButton();
    GameBroadcasts::resetButton();
    frames(60);
    // The second move starts the two seconds again. At the next check 174 frames, 2.9 s, have
    // passed since the first move but only 1.9 s since this one, so the button is still large.
    GameBroadcasts::resetButton();
    frames(114); // 1.9 s after the second move
    EXPECT_FLOAT_EQ(attack->getScale(), 1.f);
    frames(30); // the shrink of 0.3 s is under way after 2.0 s
    EXPECT_LT(attack->getScale(), 1.f);
    // Now 174 frames have passed since the second move, 2.9 s, so the 0.3 s shrink that began at
    // 2.0 s is over.
    frames(30);
    EXPECT_FLOAT_EQ(attack->getScale(), MainGameButtonLayer::kAttackSmallScale);
}

} // namespace
