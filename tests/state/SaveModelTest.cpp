/*
 * Drives the saved state through its model objects and checks what comes back: ranges, counters,
 * the raid ring, the scene backup and the menu texts. Values mostly go in through setters; where a
 * test needs a value a setter would hold back, or wants to see the stored form, it goes to
 * StorageManager directly. The models share that one store, so a value written there is seen by
 * the next getter. Several limits are applied on reading, so the stored value and the value read
 * can differ.
 */
#include "state/AdCounters.h"
#include "state/GameData.h"
#include "state/Inventory.h"
#include "state/PlayStatistics.h"
#include "state/ProductionRules.h"
#include "state/Progress.h"
#include "state/RaidHistory.h"
#include "state/RareProgress.h"
#include "state/SaveKeys.h"
#include "state/StorageManager.h"
#include "support/GameDataFixture.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <limits>

namespace {

using fixture::GameDataTest;

class SaveModel : public GameDataTest {
protected:
    void SetUp() override
    {
        GameDataTest::SetUp();
        // Calendar texts are checked in UTC.
        setenv("TZ", "UTC", 1);
        // The C library takes up the changed TZ when tzset is called; without it the date texts
        // could follow the machine's own zone.
        tzset();
    }
};

TEST_F(SaveModel, PeaceCountAndLifetimeTotalStayWithinTheirRange)
{
    const std::pair<double, double> counts[] = {
        {-5.0, 0.0}, {12.5, 12.5}, {1.0e16, Progress::kPeaceCap}, {Progress::kPeaceCap, Progress::kPeaceCap}};
    for (const auto& [set, stored] : counts) {
        progress().setPeaceCount(set);
        EXPECT_EQ(progress().getPeaceCount(), stored) << set;
    }

    // The loop leaves the peace held at its cap, and the total reads at least as high as the peace
    // held. Without this reset the total of 100 below would read as the cap.
    progress().setPeaceCount(0);
    // Written to the store directly to start 10 below the cap, so that adding 20 has to stop at
    // it.
    StorageManager::getInstance()->saveDouble(savekeys::kPeaceTotal, Progress::kPeaceCap - 10);
    progress().addPeaceTotal(20);
    EXPECT_EQ(progress().getPeaceTotal(), Progress::kPeaceCap);
    StorageManager::getInstance()->saveDouble(savekeys::kPeaceTotal, 100);
    progress().addPeaceTotal(0.5);
    EXPECT_EQ(progress().getPeaceTotal(), 100.5);
    // A total saved below the peace held (by a game that missed some gains) reads
    // as the peace held.
    progress().setPeaceCount(439056596.0);
    EXPECT_EQ(progress().getPeaceTotal(), 439056596.0);
}

TEST_F(SaveModel, ButtonMaskBlocksAndReleasesSingleBits)
{
    progress().onButtonMask(Progress::eMaskAll);
    // eMaskAttack covers the bit 0x400; releasing it must leave 0x2 blocked.
    progress().offButtonMask(Progress::eMaskAttack);
    EXPECT_FALSE(progress().isButtonMask(0x400));
    EXPECT_TRUE(progress().isButtonMask(0x2));
    progress().onButtonMask(0x400);
    EXPECT_TRUE(progress().isButtonMask(0x400));
    progress().offButtonMask(Progress::eMaskAll);
    EXPECT_FALSE(progress().isButtonMask(Progress::eMaskAll));
    progress().onButtonMask(0x40 | 0x80);
    progress().clearButtonMask();
    EXPECT_FALSE(progress().isButtonMask(0x40 | 0x80));
}

TEST_F(SaveModel, RareCountersNeverGoBelowZeroAndResetTogether)
{
    // Taking from an empty counter leaves 0 and not -1, so the two additions and one removal that
    // follow end at 1.
    rareProgress().decSaveRare(4);
    EXPECT_EQ(rareProgress().getSaveRare(4), 0);
    rareProgress().incSaveRare(4);
    rareProgress().incSaveRare(4);
    rareProgress().decSaveRare(4);
    EXPECT_EQ(rareProgress().getSaveRare(4), 1);

    // This counter holds at most one: two additions read 1, and a single removal empties it.
    rareProgress().incSaveNormalRare(7);
    rareProgress().incSaveNormalRare(7);
    EXPECT_EQ(rareProgress().getSaveNormalRare(7), 1);
    rareProgress().decSaveNormalRare(7);
    EXPECT_EQ(rareProgress().getSaveNormalRare(7), 0);

    // One rare waits in both sets of counters, so the reset has to clear the two sets together.
    rareProgress().incSaveRare(24);
    rareProgress().incSaveNormalRare(1);
    rareProgress().initSaveRare();
    EXPECT_EQ(rareProgress().getSaveRare(24), 0);
    EXPECT_EQ(rareProgress().getSaveNormalRare(1), 0);
}

TEST_F(SaveModel, ItemEffectsVanishDuringAUserEventAndItemSettersSaveAtOnce)
{
    inventory().setItemUse(ItemKind::Guard, 5);
    // Modes 13 and 14 hide the 5 charges without erasing them: mode 2, read after them, gives 5
    // again.
    const std::pair<int, int> byMode[] = {{1, 5}, {13, 0}, {14, 0}, {2, 5}};
    for (const auto& [mode, expected] : byMode) {
        progress().setGameMode(gameModeFromStored(mode));
        EXPECT_EQ(inventory().getItemUse(ItemKind::Guard), expected) << "mode " << mode;
    }
    StorageManager::getInstance()->flush();
    EXPECT_TRUE(std::filesystem::exists(saves + StorageManager::kIntFile));

    inventory().setItemCount(ItemKind::Boost, 3);
    // A second manager on the same folder does not share the first one's memory, so finding 3
    // shows that the setter's value reached the files without a call to save().
    StorageManager fresh(saves);
    fresh.load();
    EXPECT_EQ(fresh.loadInt("SEIWP5QP_2"), 3);
}

TEST_F(SaveModel, FortHitPointsNeverReadAboveTheCurrentAreasMaximum)
{
    progress().setNowAreaNumber(3);
    // Area 3's maximum is stored and then read with area 1 current. The getter holds it to area
    // 1's maximum, while the store keeps the larger value, so changing area loses nothing.
    progress().setAreaFortHp(fixture::fortHpOf(3));
    progress().setNowAreaNumber(1);
    EXPECT_EQ(progress().getAreaFortHp(), fixture::fortHpOf(1));
    EXPECT_EQ(StorageManager::getInstance()->loadDouble(savekeys::kAreaFortHp), fixture::fortHpOf(3));
    progress().setAreaFortHp(250);
    EXPECT_EQ(progress().getAreaFortHp(), 250);
}

TEST_F(SaveModel, MagnificationIsAtLeastOne)
{
    const std::pair<double, double> cases[] = {{0.0, 1.0}, {0.99, 1.0}, {1.0, 1.0}, {2.5, 2.5}};
    for (const auto& [stored, read] : cases) {
        progress().setMagnification(stored);
        EXPECT_EQ(progress().getMagnification(), read);
    }
}

TEST_F(SaveModel, EventGiftsAreGrantedOncePerScript)
{
    // The key joins the kind of gift and the script, so granting the peace gift of txt_stage03
    // leaves that script's other gift open.
    const std::string key = savekeys::perScript(savekeys::kEventItemPeace, "txt_stage03");
    EXPECT_FALSE(inventory().isEventItem(key));
    inventory().onEventItem(key);
    EXPECT_TRUE(inventory().isEventItem(key));
    EXPECT_FALSE(inventory().isEventItem(savekeys::perScript(savekeys::kEventItemGift, "txt_stage03")));
    EXPECT_EQ(key, "S669q96P_txt_stage03");
}

TEST_F(SaveModel, ReviewModeLastsUntilTheMainSceneHasRun)
{
    // Game flag 8 is not set in a new save, which counts as review mode; setting it ends the mode.
    EXPECT_TRUE(progress().isReview());
    progress().setGameFlag(8, Progress::eGameFlagOn);
    EXPECT_FALSE(progress().isReview());
}

TEST_F(SaveModel, PerIndexKeysAreWrittenAsPrefixUnderscoreIndex)
{
    progress().setAreaLevel(3, 7);
    inventory().setItemCount(ItemKind::Boost, 4);
    progress().setGameFlag(15, 1);
    adCounters().setAdKey(9, 2);
    progress().setAreaLevel(20, 9);
    auto* store = StorageManager::getInstance();
    // The keys are spelled out here instead of built with savekeys, so a change in how they are
    // built, which would leave existing saves unread, fails this test.
    EXPECT_EQ(store->loadInt("S6ASER6S_3"), 7);
    EXPECT_EQ(store->loadInt("SEIWP5QP_2"), 4);
    EXPECT_EQ(store->loadInt("FAS4665P_15"), 1);
    EXPECT_EQ(store->loadInt("IAPOADS11_9"), 2);
    EXPECT_EQ(store->loadInt("S6ASER6S_20"), 9);
}

TEST_F(SaveModel, InterstitialRequestsComeOutOldestFirst)
{
    // 0 means that nothing waits, and a read takes the request out. The same number may wait
    // twice: 1, 6, 1 come out in that order and then 0.
    EXPECT_EQ(adCounters().getReqAdInter(), 0);
    adCounters().reqAdInter(1);
    adCounters().reqAdInter(6);
    adCounters().reqAdInter(1);
    EXPECT_EQ(adCounters().getReqAdInter(), 1);
    EXPECT_EQ(adCounters().getReqAdInter(), 6);
    EXPECT_EQ(adCounters().getReqAdInter(), 1);
    EXPECT_EQ(adCounters().getReqAdInter(), 0);
    adCounters().incAdKey(3);
    adCounters().incAdKey(3);
    EXPECT_EQ(adCounters().getAdKey(3), 2);
}

TEST_F(SaveModel, TheRaidRingKeepsTheLastFiveRaidsOldestFirst)
{
    // A new game's seeding leaves every slot empty.
    for (int i = 0; i < 6; ++i)
        raidHistory().addEnemyHistory(0, 0, 0.0);
    raidHistory().addEnemyHistory(0, -1, 0.0);
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(raidHistory().getMenuEnemyHistory(row), "") << row;

    const int start = static_cast<int>(fixture::kStartMs / 1000);
    // Raid n falls at one minute past hour n with n * 1000 + 0.75 damage, and its result is n % 3.
    // The fraction is cut, so raid 3 shows 3,000.
    for (int raid = 1; raid <= 7; ++raid)
        raidHistory().addEnemyHistory(start + raid * 3600 + 60, raid % 3, raid * 1000 + 0.75);
    // The ring has five slots, so seven raids leave the counter at 7 - 5 = 2. The empty entries
    // added above have left no trace in it.
    EXPECT_EQ(StorageManager::getInstance()->loadInt(savekeys::kHistoryCounter), 2);
    const char* const damages[] = {"3,000", "4,000", "5,000", "6,000", "7,000"};
    for (int row = 0; row < 5; ++row) {
        // Raids 1 and 2 have been written over, so row 0 shows raid 3 and row 4 shows raid 7.
        const int raid = row + 3;
        char time[32];
        std::snprintf(time, sizeof time, "01/01 %02d:01", raid);
        EXPECT_EQ(raidHistory().getMenuEnemyHistory(row), time) << row;
        EXPECT_EQ(raidHistory().getMenuEnemyHistoryDamage(row), damages[row]) << row;
    }
    const char* const results[] = {"---", "王子が守った!", "撃退した!!"};
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(raidHistory().getMenuEnemyHistoryResult(row), results[(row + 3) % 3]);
}

TEST_F(SaveModel, AFreshRingShowsItsFirstRaidsAtTheBottom)
{
    // A single raid shows in row 4, the place of the newest; the rows above it stay blank instead
    // of showing zeros or a date.
    raidHistory().addEnemyHistory(static_cast<int>(fixture::kStartMs / 1000), 2, 12345678.9);
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(raidHistory().getMenuEnemyHistory(row), "");
        EXPECT_EQ(raidHistory().getMenuEnemyHistoryDamage(row), "");
        EXPECT_EQ(raidHistory().getMenuEnemyHistoryResult(row), "");
    }
    EXPECT_EQ(raidHistory().getMenuEnemyHistory(4), "01/01 00:00");
    EXPECT_EQ(raidHistory().getMenuEnemyHistoryDamage(4), "1234万");
    EXPECT_EQ(raidHistory().getMenuEnemyHistoryResult(4), "撃退した!!");
}

TEST_F(SaveModel, SceneBackupRestoresAreaModeFortAndFirstAreaLevel)
{
    progress().setNowAreaNumber(4);
    progress().setGameMode(GameMode::FreePlay);
    progress().setAreaFortHp(321.5);
    progress().setAreaLevel(1, 42);
    progress().backupScene();

    // These values differ from the backed-up ones in all four places, so a field that the restore
    // leaves out is noticed.
    progress().setNowAreaNumber(1);
    progress().setGameMode(GameMode::Replay);
    progress().setAreaFortHp(10);
    progress().setAreaLevel(1, 1);
    progress().restoreScene();

    EXPECT_EQ(progress().getNowAreaNumber(), 4);
    EXPECT_EQ(progress().getGameMode(), GameMode::FreePlay);
    EXPECT_EQ(progress().getAreaFortHp(), 321.5);
    EXPECT_EQ(progress().getAreaLevel(1), 42);
}

TEST_F(SaveModel, StatisticsTexts)
{
    // kStartMs is in milliseconds, while the birthday is stored in seconds.
    StorageManager::getInstance()->saveInt(savekeys::kBirthday, static_cast<int>(fixture::kStartMs / 1000));
    EXPECT_EQ(playStatistics().getMenuPeaceBirthday(), "2026年1月1日");

    // The percentage is the share of the 24 rares caught, cut to a whole number: 15 of 24 is 62.5
    // and reads 62％.
    const std::pair<int, const char*> completion[] = {{0, "0％"}, {1, "4％"}, {15, "62％"}, {24, "100％"}};
    for (const auto& [caught, text] : completion) {
        // A caught rare gets 2 finds, so the result shows that kinds are counted and not catches:
        // 15 kinds make 30 finds and still read 62％.
        for (int rare = 1; rare <= 24; ++rare)
            rareProgress().setRareFind(rare, rare <= caught ? 2 : 0);
        EXPECT_EQ(playStatistics().getMenuPeaceComp(), text) << caught;
    }

    StorageManager::getInstance()->saveDouble(savekeys::kPeaceTotal, 1234567.89);
    EXPECT_EQ(playStatistics().getMenuPeaceCount(), "123万人");
    // The counters and the menu lines pair up differently from their names: the value of
    // setEnemyAttack appears in getMenuEnemyPeaceCount, and that of incEnemyDown in
    // getMenuEnemyAttackCount.
    playStatistics().setEnemyIn(1234);
    playStatistics().setEnemyAttack(12);
    playStatistics().incEnemyDown();
    playStatistics().setEnemyProtect(1000000);
    playStatistics().setAttackCount(999);
    playStatistics().setSnsCount(1000);
    EXPECT_EQ(playStatistics().getMenuEnemyCount(), "1,234回");
    EXPECT_EQ(playStatistics().getMenuEnemyPeaceCount(), "12回");
    EXPECT_EQ(playStatistics().getMenuEnemyAttackCount(), "1回");
    EXPECT_EQ(playStatistics().getMenuPrinceCount(), "1,000,000回");
    EXPECT_EQ(playStatistics().getMenuFortCount(), "999回");
    EXPECT_EQ(playStatistics().getMenuSnsCount(), "1,000回");
}

// Values a damaged or edited save may hold reach no rule out of their range.
TEST_F(SaveModel, HostileStoredValuesAreReadWithinTheirRanges)
{
    auto* store = StorageManager::getInstance();
    const double nan = std::nan("");
    using savekeys::indexed;
    // These values go straight into the store, past the limits of the setters, so the getters
    // below have to bring them into range themselves.
    store->saveInt(savekeys::kNowAreaNumber, INT_MIN);
    store->saveInt(savekeys::kVitalityGauge, INT_MIN);
    store->saveInt(savekeys::kMotivationGauge, INT_MAX);
    store->saveInt(indexed(savekeys::kAreaLevel, 3), -7);
    store->saveInt(indexed(savekeys::kSaveRare, 5), INT_MAX);
    // Both kinds of item get huge counts but have different ceilings: 10 for the guard charges and
    // kMaxItems for the boosts.
    store->saveInt(indexed(savekeys::kItemUse, 1), 1 << 30);
    store->saveInt(indexed(savekeys::kItemUse, 2), INT_MAX);
    store->saveInt(indexed(savekeys::kRareFind, 2), -1);
    store->saveInt(savekeys::kEnemyAttack, INT_MAX);
    store->saveInt(savekeys::kHistoryCounter, INT_MAX);
    store->saveDouble(savekeys::kPeaceCount, nan);
    store->saveDouble(savekeys::kPeaceTotal, -1e300);
    store->saveDouble(savekeys::kAreaFortHp, -50.0);
    store->saveDouble(savekeys::kMagnification, nan);
    store->saveLongLong(savekeys::kPeaceTime, std::numeric_limits<long long>::min());
    store->saveLongLong(savekeys::kVitalityTime, std::numeric_limits<long long>::max());

    EXPECT_EQ(progress().getNowAreaNumber(), 0);
    EXPECT_EQ(progress().getVitalityGauge(), 0);
    EXPECT_EQ(progress().getMotivationGauge(), 499);
    EXPECT_EQ(progress().getAreaLevel(3), 1);
    EXPECT_EQ(rareProgress().getSaveRare(5), RareProgress::kMaxWaitingRares) << "no more callers than a field shows";
    EXPECT_EQ(inventory().getItemUse(ItemKind::Guard), 10);
    EXPECT_EQ(inventory().getItemUse(ItemKind::Boost), Inventory::kMaxItems);
    EXPECT_EQ(rareProgress().getRareFind(2), 0);
    playStatistics().incEnemyAttack();
    EXPECT_EQ(playStatistics().getEnemyAttack(), INT_MAX) << "a counter stops instead of wrapping round";
    EXPECT_EQ(progress().getPeaceCount(), 0.0);
    EXPECT_EQ(progress().getPeaceTotal(), 0.0);
    EXPECT_EQ(progress().getAreaFortHp(), 0.0);
    EXPECT_EQ(progress().getMagnification(), 1.0);
    EXPECT_EQ(progress().getPeaceTime(), 0);
    EXPECT_EQ(progress().getVitalityTime(), 253402300799999LL) << "the end of the year 9999";
    EXPECT_EQ(playStatistics().getMenuPeaceCount(), "0" + gameTexts().get(TextKey::PeopleUnit));
    // NaN would fail this comparison too, so it also shows that the rate is still a number.
    EXPECT_GE(productionRules().getCalcSecCount(), 0.0);
    // The counter was stored as INT_MAX, so the ring has to bring it to a valid slot before it can
    // write. The raid then shows in row 4, with its NaN damage as 0.
    raidHistory().addEnemyHistory(100, 0, nan);
    EXPECT_EQ(raidHistory().getMenuEnemyHistoryDamage(4), "0");
}

} // namespace
