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
        tzset();
    }
};

TEST_F(SaveModel, PeaceCountAndLifetimeTotalStayWithinTheirRange)
{
    const std::pair<double, double> counts[] = {{-5.0, 0.0},
                                                {12.5, 12.5},
                                                {1.0e16, ResourcesManager::kPeaceCap},
                                                {ResourcesManager::kPeaceCap, ResourcesManager::kPeaceCap}};
    for (const auto& [set, stored] : counts) {
        rm->setPeaceCount(set);
        EXPECT_EQ(rm->getPeaceCount(), stored) << set;
    }

    rm->setPeaceCount(0);
    StorageManager::getInstance()->saveDouble(savekeys::kPeaceTotal, ResourcesManager::kPeaceCap - 10);
    rm->addPeaceTotal(20);
    EXPECT_EQ(rm->getPeaceTotal(), ResourcesManager::kPeaceCap);
    StorageManager::getInstance()->saveDouble(savekeys::kPeaceTotal, 100);
    rm->addPeaceTotal(0.5);
    EXPECT_EQ(rm->getPeaceTotal(), 100.5);
    // A total saved below the peace held (by a game that missed some gains) reads
    // as the peace held.
    rm->setPeaceCount(439056596.0);
    EXPECT_EQ(rm->getPeaceTotal(), 439056596.0);
}

TEST_F(SaveModel, ButtonMaskBlocksAndReleasesSingleBits)
{
    rm->onButtonMask(ResourcesManager::eMaskAll);
    rm->offButtonMask(ResourcesManager::eMaskAttack);
    EXPECT_FALSE(rm->isButtonMask(0x400));
    EXPECT_TRUE(rm->isButtonMask(0x2));
    rm->onButtonMask(0x400);
    EXPECT_TRUE(rm->isButtonMask(0x400));
    rm->offButtonMask(ResourcesManager::eMaskAll);
    EXPECT_FALSE(rm->isButtonMask(ResourcesManager::eMaskAll));
    rm->onButtonMask(0x40 | 0x80);
    rm->clearButtonMask();
    EXPECT_FALSE(rm->isButtonMask(0x40 | 0x80));
}

TEST_F(SaveModel, RareCountersNeverGoBelowZeroAndResetTogether)
{
    rm->decSaveRare(4);
    EXPECT_EQ(rm->getSaveRare(4), 0);
    rm->incSaveRare(4);
    rm->incSaveRare(4);
    rm->decSaveRare(4);
    EXPECT_EQ(rm->getSaveRare(4), 1);

    rm->incSaveNormalRare(7);
    rm->incSaveNormalRare(7);
    EXPECT_EQ(rm->getSaveNormalRare(7), 1);
    rm->decSaveNormalRare(7);
    EXPECT_EQ(rm->getSaveNormalRare(7), 0);

    rm->incSaveRare(24);
    rm->incSaveNormalRare(1);
    rm->initSaveRare();
    EXPECT_EQ(rm->getSaveRare(24), 0);
    EXPECT_EQ(rm->getSaveNormalRare(1), 0);
}

TEST_F(SaveModel, ItemEffectsVanishDuringAUserEventAndItemSettersSaveAtOnce)
{
    rm->setItemUse(ItemKind::Guard, 5);
    const std::pair<int, int> byMode[] = {{1, 5}, {13, 0}, {14, 0}, {2, 5}};
    for (const auto& [mode, expected] : byMode) {
        rm->setGameMode(gameModeFromStored(mode));
        EXPECT_EQ(rm->getItemUse(ItemKind::Guard), expected) << "mode " << mode;
    }
    StorageManager::getInstance()->flush();
    EXPECT_TRUE(std::filesystem::exists(saves + StorageManager::kIntFile));

    rm->setItemCount(ItemKind::Boost, 3);
    StorageManager fresh(saves);
    fresh.load();
    EXPECT_EQ(fresh.loadInt("SEIWP5QP_2"), 3);
}

TEST_F(SaveModel, FortHitPointsNeverReadAboveTheCurrentAreasMaximum)
{
    rm->setNowAreaNumber(3);
    rm->setAreaFortHp(fixture::fortHpOf(3));
    rm->setNowAreaNumber(1);
    EXPECT_EQ(rm->getAreaFortHp(), fixture::fortHpOf(1));
    EXPECT_EQ(StorageManager::getInstance()->loadDouble(savekeys::kAreaFortHp), fixture::fortHpOf(3));
    rm->setAreaFortHp(250);
    EXPECT_EQ(rm->getAreaFortHp(), 250);
}

TEST_F(SaveModel, MagnificationIsAtLeastOne)
{
    const std::pair<double, double> cases[] = {{0.0, 1.0}, {0.99, 1.0}, {1.0, 1.0}, {2.5, 2.5}};
    for (const auto& [stored, read] : cases) {
        rm->setMagnification(stored);
        EXPECT_EQ(rm->getMagnification(), read);
    }
}

TEST_F(SaveModel, EventGiftsAreGrantedOncePerScript)
{
    const std::string key = savekeys::perScript(savekeys::kEventItemPeace, "txt_stage03");
    EXPECT_FALSE(rm->isEventItem(key));
    rm->onEventItem(key);
    EXPECT_TRUE(rm->isEventItem(key));
    EXPECT_FALSE(rm->isEventItem(savekeys::perScript(savekeys::kEventItemGift, "txt_stage03")));
    EXPECT_EQ(key, "S669q96P_txt_stage03");
}

TEST_F(SaveModel, ReviewModeLastsUntilTheMainSceneHasRun)
{
    EXPECT_TRUE(rm->isReview());
    rm->setGameFlag(8, ResourcesManager::eGameFlagOn);
    EXPECT_FALSE(rm->isReview());
}

TEST_F(SaveModel, PerIndexKeysAreWrittenAsPrefixUnderscoreIndex)
{
    rm->setAreaLevel(3, 7);
    rm->setItemCount(ItemKind::Boost, 4);
    rm->setGameFlag(15, 1);
    rm->setAdKey(9, 2);
    rm->setAreaLevel(20, 9);
    auto* store = StorageManager::getInstance();
    EXPECT_EQ(store->loadInt("S6ASER6S_3"), 7);
    EXPECT_EQ(store->loadInt("SEIWP5QP_2"), 4);
    EXPECT_EQ(store->loadInt("FAS4665P_15"), 1);
    EXPECT_EQ(store->loadInt("IAPOADS11_9"), 2);
    EXPECT_EQ(store->loadInt("S6ASER6S_20"), 9);
}

TEST_F(SaveModel, InterstitialRequestsComeOutOldestFirst)
{
    EXPECT_EQ(rm->getReqAdInter(), 0);
    rm->reqAdInter(1);
    rm->reqAdInter(6);
    rm->reqAdInter(1);
    EXPECT_EQ(rm->getReqAdInter(), 1);
    EXPECT_EQ(rm->getReqAdInter(), 6);
    EXPECT_EQ(rm->getReqAdInter(), 1);
    EXPECT_EQ(rm->getReqAdInter(), 0);
    rm->incAdKey(3);
    rm->incAdKey(3);
    EXPECT_EQ(rm->getAdKey(3), 2);
}

TEST_F(SaveModel, TheRaidRingKeepsTheLastFiveRaidsOldestFirst)
{
    // A new game's seeding leaves every slot empty.
    for (int i = 0; i < 6; ++i)
        rm->addEnemyHistory(0, 0, 0.0);
    rm->addEnemyHistory(0, -1, 0.0);
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(rm->getMenuEnemyHistory(row), "") << row;

    const int start = static_cast<int>(fixture::kStartMs / 1000);
    for (int raid = 1; raid <= 7; ++raid)
        rm->addEnemyHistory(start + raid * 3600 + 60, raid % 3, raid * 1000 + 0.75);
    EXPECT_EQ(StorageManager::getInstance()->loadInt(savekeys::kHistoryCounter), 2);
    const char* const damages[] = {"3,000", "4,000", "5,000", "6,000", "7,000"};
    for (int row = 0; row < 5; ++row) {
        const int raid = row + 3;
        char time[32];
        std::snprintf(time, sizeof time, "01/01 %02d:01", raid);
        EXPECT_EQ(rm->getMenuEnemyHistory(row), time) << row;
        EXPECT_EQ(rm->getMenuEnemyHistoryDamage(row), damages[row]) << row;
    }
    const char* const results[] = {"---", "王子が守った!", "撃退した!!"};
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(rm->getMenuEnemyHistoryResult(row), results[(row + 3) % 3]);
}

TEST_F(SaveModel, AFreshRingShowsItsFirstRaidsAtTheBottom)
{
    rm->addEnemyHistory(static_cast<int>(fixture::kStartMs / 1000), 2, 12345678.9);
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(rm->getMenuEnemyHistory(row), "");
        EXPECT_EQ(rm->getMenuEnemyHistoryDamage(row), "");
        EXPECT_EQ(rm->getMenuEnemyHistoryResult(row), "");
    }
    EXPECT_EQ(rm->getMenuEnemyHistory(4), "01/01 00:00");
    EXPECT_EQ(rm->getMenuEnemyHistoryDamage(4), "1234万");
    EXPECT_EQ(rm->getMenuEnemyHistoryResult(4), "撃退した!!");
}

TEST_F(SaveModel, SceneBackupRestoresAreaModeFortAndFirstAreaLevel)
{
    rm->setNowAreaNumber(4);
    rm->setGameMode(GameMode::FreePlay);
    rm->setAreaFortHp(321.5);
    rm->setAreaLevel(1, 42);
    rm->backupScene();

    rm->setNowAreaNumber(1);
    rm->setGameMode(GameMode::Replay);
    rm->setAreaFortHp(10);
    rm->setAreaLevel(1, 1);
    rm->restoreScene();

    EXPECT_EQ(rm->getNowAreaNumber(), 4);
    EXPECT_EQ(rm->getGameMode(), GameMode::FreePlay);
    EXPECT_EQ(rm->getAreaFortHp(), 321.5);
    EXPECT_EQ(rm->getAreaLevel(1), 42);
}

TEST_F(SaveModel, StatisticsTexts)
{
    StorageManager::getInstance()->saveInt(savekeys::kBirthday, static_cast<int>(fixture::kStartMs / 1000));
    EXPECT_EQ(rm->getMenuPeaceBirthday(), "2026年1月1日");

    const std::pair<int, const char*> completion[] = {{0, "0％"}, {1, "4％"}, {15, "62％"}, {24, "100％"}};
    for (const auto& [caught, text] : completion) {
        for (int rare = 1; rare <= 24; ++rare)
            rm->setRareFind(rare, rare <= caught ? 2 : 0);
        EXPECT_EQ(rm->getMenuPeaceComp(), text) << caught;
    }

    StorageManager::getInstance()->saveDouble(savekeys::kPeaceTotal, 1234567.89);
    EXPECT_EQ(rm->getMenuPeaceCount(), "123万人");
    rm->setEnemyIn(1234);
    rm->setEnemyAttack(12);
    rm->incEnemyDown();
    rm->setEnemyProtect(1000000);
    rm->setAttackCount(999);
    rm->setSnsCount(1000);
    EXPECT_EQ(rm->getMenuEnemyCount(), "1,234回");
    EXPECT_EQ(rm->getMenuEnemyPeaceCount(), "12回");
    EXPECT_EQ(rm->getMenuEnemyAttckCount(), "1回");
    EXPECT_EQ(rm->getMenuPrinceCount(), "1,000,000回");
    EXPECT_EQ(rm->getMenuFortCount(), "999回");
    EXPECT_EQ(rm->getMenuSndCount(), "1,000回");
}

// Values a damaged or edited save may hold reach no rule out of their range.
TEST_F(SaveModel, HostileStoredValuesAreReadWithinTheirRanges)
{
    auto* store = StorageManager::getInstance();
    const double nan = std::nan("");
    using savekeys::indexed;
    store->saveInt(savekeys::kNowAreaNumber, INT_MIN);
    store->saveInt(savekeys::kVitalityGauge, INT_MIN);
    store->saveInt(savekeys::kMotivationGauge, INT_MAX);
    store->saveInt(indexed(savekeys::kAreaLevel, 3), -7);
    store->saveInt(indexed(savekeys::kSaveRare, 5), INT_MAX);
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

    EXPECT_EQ(rm->getNowAreaNumber(), 0);
    EXPECT_EQ(rm->getVitalityGauge(), 0);
    EXPECT_EQ(rm->getMotivationGauge(), 499);
    EXPECT_EQ(rm->getAreaLevel(3), 1);
    EXPECT_EQ(rm->getSaveRare(5), ResourcesManager::kMaxWaitingRares) << "no more callers than a field shows";
    EXPECT_EQ(rm->getItemUse(ItemKind::Guard), 10);
    EXPECT_EQ(rm->getItemUse(ItemKind::Boost), ResourcesManager::kMaxItems);
    EXPECT_EQ(rm->getRareFind(2), 0);
    rm->incEnemyAttack();
    EXPECT_EQ(rm->getEnemyAttack(), INT_MAX) << "a counter stops instead of wrapping round";
    EXPECT_EQ(rm->getPeaceCount(), 0.0);
    EXPECT_EQ(rm->getPeaceTotal(), 0.0);
    EXPECT_EQ(rm->getAreaFortHp(), 0.0);
    EXPECT_EQ(rm->getMagnification(), 1.0);
    EXPECT_EQ(rm->getPeaceTime(), 0);
    EXPECT_EQ(rm->getVitalityTime(), 253402300799999LL) << "the end of the year 9999";
    EXPECT_EQ(rm->getMenuPeaceCount(), "0" + rm->getTextPeopleUnit());
    EXPECT_GE(rm->getCalcSecCount(), 0.0);
    rm->addEnemyHistory(100, 0, nan);
    EXPECT_EQ(rm->getMenuEnemyHistoryDamage(4), "0");
}

} // namespace
