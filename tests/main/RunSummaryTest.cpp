/*
 * Checks the summary rows and the goal text that RunSummary builds from the saved state. The tests
 * write statistics, rare finds, area levels and the start time first, then hand in the time of the
 * summary as an argument, so the day count follows from the two times alone.
 */
#include "main/RunSummary.h"

#include "state/PlayStatistics.h"
#include "state/Progress.h"
#include "state/RareProgress.h"
#include "state/SaveKeys.h"
#include "state/StorageManager.h"
#include "support/GameDataFixture.h"

namespace {

using fixture::GameDataTest;
using Rows = std::vector<std::pair<std::string, std::string>>;

// The fixture's start is in milliseconds, while the saved start and the times passed in here are
// whole seconds.
constexpr int kStartSec = static_cast<int>(fixture::kStartMs / 1000);

TEST_F(GameDataTest, TheRunIsSummedUpFromTheSaveAndTheGoalLeftIsNamed)
{
    StorageManager::getInstance()->saveInt(savekeys::kBirthday, kStartSec);
    playStatistics().addTaps(1200);
    playStatistics().addTaps(34);
    playStatistics().setAttackCount(12);
    playStatistics().setEnemyIn(40);
    // Rares 1 to 19 are found and 20 to 24 are not, which gives 19 / 24 in the row and 5 left in
    // the goal.
    for (int rare = 1; rare <= 24; ++rare)
        rareProgress().setRareFind(rare, rare <= 19 ? 1 : 0);
    // One 億 is 100,000,000, so this total is about 1.23 of them and shows as 1.2億.
    progress().addPeaceTotal(123456789.0);
    // Area 1 at 100 and eleven areas at 30 make 100 + 330 = 430, against a goal of 12 × 100 =
    // 1200.
    for (int area = 1; area <= 12; ++area)
        progress().setAreaLevel(area, area == 1 ? 100 : 30);

    // Six days and a bit after the start: the seventh day of play.
    EXPECT_EQ(RunSummary::rows(kStartSec + 6 * 86400 + 3600), (Rows{{"あそんだ日数", "7日"},
                                                                    {"タップした回数", "1,234回"},
                                                                    {"とりでに突撃した回数", "12回"},
                                                                    {"オオカミがきた回数", "40回"},
                                                                    {"つかまえたレアキャラ", "19 / 24人"},
                                                                    {"集めたピース", "1.2億"}}));
    EXPECT_EQ(RunSummary::nextGoal(),
              "つぎのもくひょう\nレアキャラをあと5人 つかまえよう\nエリアレベル合計 430 / 1200 をめざそう");

    for (int rare = 1; rare <= 24; ++rare)
        rareProgress().setRareFind(rare, 1);
    for (int area = 1; area <= 12; ++area)
        progress().setAreaLevel(area, 100);
    EXPECT_EQ(RunSummary::nextGoal(), "") << "nothing left to do";
}

TEST_F(GameDataTest, ASaveWithoutItsStartLeavesTheDaysOut)
{
    // With no start saved the day count is 0, and the rows then begin with the taps.
    EXPECT_EQ(playStatistics().getDaysPlayed(kStartSec), 0);
    EXPECT_EQ(RunSummary::rows(kStartSec).front().first, "タップした回数");
    StorageManager::getInstance()->saveInt(savekeys::kBirthday, kStartSec);
    EXPECT_EQ(playStatistics().getDaysPlayed(kStartSec), 1) << "the first day counts";
}

} // namespace
