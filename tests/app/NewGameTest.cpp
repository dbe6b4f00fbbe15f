/*
 * Checks what SceneFlow::initGame writes into an empty save, what it leaves alone in a started one
 * and what it rebuilds when a map's file is gone, and then what resetGame sets back. Time moves
 * only when a test advances the fixture's clock, so time bases are compared exactly. Values are
 * read through progress() and raidState(), and directly from StorageManager where it matters that
 * a key was really written. The recording host collects the reported events and ad set-ups.
 */
#include "app/SceneFlow.h"
#include "state/GameData.h"
#include "state/GameManager.h"
#include "state/Progress.h"
#include "state/RaidState.h"
#include "state/SaveKeys.h"
#include "state/StorageManager.h"
#include "support/GameDataFixture.h"
#include "support/RecordingHost.h"

#include <filesystem>

namespace {

class NewGame : public fixture::GameDataTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first and torn down last, so the host is installed and
        // removed while the game data stands.
        GameDataTest::SetUp();
        host = fixture::installRecordingHost();
    }
    void TearDown() override
    {
        NativeLink::setHost(nullptr);
        GameDataTest::TearDown();
    }

    std::shared_ptr<fixture::RecordingHost> host;
};

TEST_F(NewGame, FirstStartWritesTheWholeNewGameOnOneTimeBase)
{
    auto* store = StorageManager::getInstance();
    // Both markers are raised beforehand, so finding them down at the end shows that initGame
    // cleared them.
    progress().onWillEnterForeground();
    progress().onWillEnterBackground();
    SceneFlow::initGame();

    EXPECT_TRUE(store->loadBool(savekeys::kSaveInitialised));
    EXPECT_EQ(SceneFlow::getNextScene(), SceneFlow::kSceneOpening);
    EXPECT_EQ(progress().getNowAreaNumber(), 0);
    EXPECT_EQ(progress().getGameMode(), GameMode::NewGame);
    EXPECT_FALSE(progress().isButtonMask(0xffff));
    // Both gauges, the peace and the raid enemy must start counting from the same moment.
    for (const long long t : {progress().getVitalityTime(), progress().getMotivationTime(), progress().getPeaceTime(),
                              raidState().getEnemyTime()})
        EXPECT_EQ(t, fixture::kStartMs);
    EXPECT_EQ(progress().getVitalityGauge(), 5);
    EXPECT_EQ(progress().getMotivationGauge(), 0);
    EXPECT_EQ(progress().getPeaceCount(), 100.0);
    EXPECT_EQ(progress().getPeaceTotal(), 100.0);
    EXPECT_EQ(store->loadDouble(savekeys::kAreaFortHp), gameData().getAreaFortHpMax(1));
    // If levels 0 and 1 had the same maximum, the check above could not tell which of them was
    // stored.
    EXPECT_GT(gameData().getAreaFortHpMax(1), gameData().getAreaFortHpMax(0));
    // The birthday is kept in whole seconds, while the time bases are in milliseconds.
    EXPECT_EQ(store->loadInt(savekeys::kBirthday), static_cast<int>(fixture::kStartMs / 1000));
    EXPECT_EQ(progress().getMagnification(), 1.0);
    EXPECT_FALSE(progress().isWillEnterForeground());
    EXPECT_FALSE(progress().isWillEnterBackground());

    for (int area = 0; area <= 13; ++area) {
        EXPECT_EQ(progress().getAreaLevel(area), 1) << area;
        EXPECT_FALSE(progress().isAreaClear(area)) << area;
        // Read from the store as well: a missing integer reads as zero, so a 1 here was written.
        EXPECT_TRUE(store->loadInt(savekeys::indexed(savekeys::kAreaLevel, area)) == 1);
    }
    for (int rare = 1; rare <= 24; ++rare)
        EXPECT_EQ(store->loadInt(savekeys::indexed(savekeys::kRareFind, rare)), 0);
    for (int flag = 0; flag < 16; ++flag)
        EXPECT_EQ(progress().getGameFlag(flag), 0);
    // Present in the files, not merely absent and read as zero.
    EXPECT_EQ(store->snapshot().at("int").asValueMap().count(savekeys::indexed(savekeys::kItemUse, 3)), 1u);
    EXPECT_EQ(store->snapshot().at("bool").asValueMap().count(savekeys::indexed(savekeys::kAreaEventFlag, 13)), 1u);

    // The ring is seeded with empty raids in every slot and starts over at slot 0.
    EXPECT_EQ(store->loadInt(savekeys::kHistoryCounter), 0);
    for (int slot = 0; slot < 5; ++slot)
        EXPECT_EQ(store->snapshot().at("int").asValueMap().count(savekeys::indexed(savekeys::kHistoryResult, slot)),
                  1u);

    // Event 1 reports a new save; a save that was found is reported as event 2 in the tests below.
    EXPECT_EQ(host->events, std::vector<int>{1});
    EXPECT_EQ(host->adInits, 1);
}

TEST_F(NewGame, LaterStartsOnlyReportTheSaveAndSetUpTheAds)
{
    SceneFlow::initGame();
    progress().setPeaceCount(12345.0);
    SceneFlow::setNextScene(SceneFlow::kSceneMainGame);
    // An hour passes, so a second initGame that restarted the time bases would move the peace time
    // by 3,600,000 ms.
    clock->advance(3600.0);
    host->events.clear();

    SceneFlow::initGame();
    EXPECT_EQ(progress().getPeaceCount(), 12345.0);
    EXPECT_EQ(progress().getPeaceTime(), fixture::kStartMs);
    EXPECT_EQ(SceneFlow::getNextScene(), SceneFlow::kSceneMainGame);
    EXPECT_EQ(host->events, std::vector<int>{2});
    // The events were cleared above but this counter was not, so it covers both starts.
    EXPECT_EQ(host->adInits, 2);
}

// A save whose integer file was lost (no generation either) is not started over:
// that map gets its new-game values, the opening is not played again (its end
// would reset the peace), and the other maps keep everything.
TEST_F(NewGame, AStartedSaveWithOneMapLostRebuildsOnlyThatMap)
{
    auto* store = StorageManager::getInstance();
    SceneFlow::initGame();
    progress().setPeaceCount(12345.0);
    progress().setAreaClearFlag(3, true);
    progress().setAreaLevel(2, 40);
    // The files must be on disk before they are deleted, or a late background write would bring
    // them back.
    store->saveAndWait();
    // The backup goes too, since the integers could otherwise be recovered from it instead of
    // being rebuilt.
    for (const char* file : {"dataint.db", "dataint.db.bak"})
        std::filesystem::remove(saves + file);
    store->load();
    host->events.clear();

    SceneFlow::initGame();
    EXPECT_EQ(progress().getPeaceCount(), 12345.0);
    EXPECT_TRUE(progress().isAreaClear(3));
    // The level 40 was in the lost integer map, while the peace and the clear flag are kept in
    // other maps and survive.
    EXPECT_EQ(progress().getAreaLevel(2), 1) << "the rebuilt map holds new-game values";
    EXPECT_EQ(SceneFlow::getNextScene(), SceneFlow::kSceneMainGame);
    // A first start leaves this flag at 0; the rebuild sets it to 1, in step with skipping the
    // opening.
    EXPECT_EQ(progress().getGameFlag(0), 1);
    EXPECT_EQ(host->events, std::vector<int>{2}) << "reported as a save found";
    EXPECT_EQ(store->takeRecovery().rebuilt, StorageManager::kIntMap);
    // Writing and loading again shows that the repaired state reached the disk and not just
    // memory.
    store->flush();
    store->load();
    EXPECT_EQ(progress().getPeaceCount(), 12345.0);
    EXPECT_EQ(SceneFlow::getNextScene(), SceneFlow::kSceneMainGame);
}

TEST_F(NewGame, ResetAfterTheOpeningRestartsTimeBasesAndPeaceOnly)
{
    SceneFlow::initGame();
    // Each value set here differs from its new-game value, so the checks can tell what was reset
    // from what was kept. The area level and the game flag are the two that must survive.
    progress().setAreaLevel(3, 7);
    progress().setGameFlag(0, 1);
    progress().setPeaceCount(5.0);
    progress().setVitalityGauge(1);
    progress().setMotivationGauge(40);
    raidState().setEnemyStatus(2);
    raidState().setEnemyAttackCount(30.0);
    StorageManager::getInstance()->saveDouble(savekeys::kPeaceTotal, 999.0);
    clock->advance(90.0);

    SceneFlow::resetGame();
    // 90 seconds are 90000 ms: the time bases must move to the moment of the reset and not back to
    // the first start.
    const long long now = fixture::kStartMs + 90000;
    for (const long long t : {progress().getVitalityTime(), progress().getMotivationTime(), progress().getPeaceTime(),
                              raidState().getEnemyTime()})
        EXPECT_EQ(t, now);
    EXPECT_EQ(progress().getVitalityGauge(), 5);
    EXPECT_EQ(progress().getMotivationGauge(), 0);
    EXPECT_EQ(raidState().getEnemyStatus(), 0);
    EXPECT_EQ(raidState().getEnemyAttackCount(), 0.0);
    EXPECT_EQ(progress().getPeaceCount(), 100.0);
    EXPECT_EQ(progress().getPeaceTotal(), 100.0);
    EXPECT_EQ(progress().getAreaLevel(3), 7);
    EXPECT_EQ(progress().getGameFlag(0), 1);
}

} // namespace
