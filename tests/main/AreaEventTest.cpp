/*
 * Checks what the main scene makes of the stored progress: the mode it starts in, the area's
 * music, when a tutorial begins and when the attack button shrinks. The start-up tests write
 * progress before startScene(), because the scene settles the mode while starting. The tutorial
 * tests start the scene first, then change progress and call checkTutorial() themselves.
 */
#include "MainSceneFixture.h"
#include "engine/ui/Button.h"
#include "main/MainGameButtonLayer.h"
#include "state/GameData.h"
#include "state/ProductionRules.h"
#include "state/Progress.h"
#include "widgets/GameEvents.h"

namespace {

using fixture::MainSceneTest;

TEST_F(MainSceneTest, StartingPicksUpOrHealsTheStoredMode)
{
    struct Case {
        int storedMode;
        int area;
        bool storySeen;
        int expectedMode;
    };
    // The last two cases differ only in the area: an unseen story gives mode 2 in area 4 but mode
    // 5 in area 13.
    const Case cases[] = {
        {12, 3, true, 1}, // a clear popup was open: back to free play
        {3, 3, true, 1},  // a battle cannot be resumed
        {7, 3, true, 7},  // tutorial 02 starts over
        {0, 0, false, 6}, // a new game: tutorial 01 in the home area
        {1, 4, false, 2}, // an area whose story was not seen plays it
        {1, 13, false, 5},
    };
    for (const Case& c : cases) {
        // Mode and area are packed into one number to name the case, so mode 12 in area 3 shows as
        // 1203.
        SCOPED_TRACE(c.storedMode * 100 + c.area);
        writeStartedGame(c.area);
        progress().setAreaEventFlag(c.area, c.storySeen);
        progress().setGameMode(gameModeFromStored(c.storedMode));
        // All buttons start locked, so finding them free in mode 1 proves that starting the scene
        // unlocked them.
        progress().onButtonMask(Progress::eMaskAll);
        ASSERT_NE(startScene(), nullptr);
        EXPECT_EQ(toStored(progress().getGameMode()), c.expectedMode);
        // Every button is unlocked, then a talk that starts locks them while it runs.
        EXPECT_EQ(progress().isButtonMask(Progress::eMaskAll), c.expectedMode != 1);
        // Drops this case's scene, so the next case starts its own from nothing.
        eng::Director::getInstance()->reset();
    }
}

TEST_F(MainSceneTest, TheAreaMusicPlaysAndTheClearedGameKeepsTheHomeTune)
{
    MainGameScene* scene = startScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(SoundManager::getInstance()->getCurrentBGM(), gameData().getAreaBgm(1));
    // With game flag 5 set, asking for area 7's music gives area 0's tune instead.
    progress().setGameFlag(5, 1);
    scene->setAreaBgm(7);
    EXPECT_EQ(SoundManager::getInstance()->getCurrentBGM(), gameData().getAreaBgm(0));
}

// Starts the scene with game flags 2 to 4 cleared, then counts the close-all events. The listener
// is added after the start, so closings during start-up are not counted.
class TutorialCheckTest : public MainSceneTest {
protected:
    void SetUp() override
    {
        MainSceneTest::SetUp();
        progress().setGameFlag(2, 0);
        progress().setGameFlag(3, 0);
        progress().setGameFlag(4, 0);
        scene = startScene();
        ASSERT_NE(scene, nullptr);
        eng::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            events::kCloseAll, [this](eng::EventCustom*) { ++closes; });
    }

    MainGameScene* scene = nullptr;
    int closes = 0;
};

TEST_F(TutorialCheckTest, TutorialTwoStartsWhenTheNextLevelOfAreaOneIsAffordable)
{
    // One short of the price must not start the tutorial, and the exact price must.
    progress().setPeaceCount(productionRules().getAreaLevelUpCountNextLv(1) - 1);
    scene->checkTutorial();
    EXPECT_EQ(progress().getGameMode(), GameMode::FreePlay);

    progress().setPeaceCount(productionRules().getAreaLevelUpCountNextLv(1));
    scene->checkTutorial();
    EXPECT_EQ(progress().getGameMode(), GameMode::Tutorial2);
    EXPECT_EQ(closes, 2) << "open popups close first, and again as the talk starts";
}

TEST_F(TutorialCheckTest, TutorialThreeStartsAtLevelFiveOfAreaOne)
{
    // With flag 2 set, the check passes over tutorial two and can reach tutorial three.
    progress().setGameFlag(2, 1);
    progress().setAreaLevel(1, 5);
    scene->checkTutorial();
    EXPECT_EQ(progress().getGameMode(), GameMode::Tutorial3);
}

TEST_F(TutorialCheckTest, NothingStartsOutsideFreePlayOrBeforeTheAreaStory)
{
    // The count is far above the price, so only the unseen story holds the tutorial back here, and
    // only the battle mode further down.
    progress().setPeaceCount(1e9);
    progress().setAreaEventFlag(1, false);
    scene->checkTutorial();
    EXPECT_EQ(progress().getGameMode(), GameMode::FreePlay);
    progress().setAreaEventFlag(1, true);
    progress().setGameMode(GameMode::Battle);
    scene->checkTutorial();
    EXPECT_EQ(progress().getGameMode(), GameMode::Battle);
    // A check that starts nothing must not close the open popups either.
    EXPECT_EQ(closes, 0);
}

} // namespace

namespace {

TEST_F(MainSceneTest, TheFirstPageTurnReachesTheButtonsSoTheAttackButtonShrinksAfterTwoSeconds)
{
    MainGameScene* scene = startScene();
    ASSERT_NE(scene, nullptr);
    // The layer is found by its type among the scene's direct children.
    MainGameButtonLayer* buttons = nullptr;
    for (eng::Node* child : scene->getChildren())
        if (auto* found = dynamic_cast<MainGameButtonLayer*>(child)) buttons = found;
    ASSERT_NE(buttons, nullptr);
    frames(60);
    EXPECT_EQ(buttons->getAttackButton()->getScale(), 1.f);
    // With the 60 frames above this makes 3 s, past both the wait of two seconds and the shrink
    // that follows.
    frames(2 * 60);
    EXPECT_EQ(buttons->getAttackButton()->getScale(), 0.5f);
    EXPECT_TRUE(buttons->getAttackButton()->isVisible()) << "the current area's page shows the attack button";
}

} // namespace
