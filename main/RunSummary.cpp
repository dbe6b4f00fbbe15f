/*
 * Turns the play statistics, the rare characters caught and the area levels into ready display
 * text. Both functions read the shared stores at the moment of the call and keep nothing, so a
 * later call shows later figures. The rows come in a fixed order, while the goal text holds just
 * the parts still unfinished.
 */
#include "main/RunSummary.h"

#include "state/GameNumbers.h"
#include "state/NumberFormat.h"
#include "state/PlayStatistics.h"
#include "state/Progress.h"
#include "state/RareProgress.h"

namespace {

constexpr int kRareCount = 24;
// The areas the player levels (the last area has no levels of its own).
constexpr int kLastPlayableArea = 12;
constexpr int kTopLevel = 100;

std::string count(long long n, const char* unit)
{
    return formatNumber(static_cast<double>(n), NumberStyle::Full) + unit;
}

} // namespace

namespace RunSummary {

std::vector<std::pair<std::string, std::string>> rows(int nowSec)
{
    const PlayStatistics& statistics = playStatistics();
    const int caught = rareProgress().caughtKinds();
    std::vector<std::pair<std::string, std::string>> rows;
    // Without a positive day count the row is left out and the list starts with the taps.
    if (const int days = statistics.getDaysPlayed(nowSec); days > 0)
        rows.emplace_back("あそんだ日数", count(days, "日"));
    const std::vector<std::pair<std::string, std::string>> counts{
        {"タップした回数", count(statistics.getTapCount(), "回")},
        {"とりでに突撃した回数", count(statistics.getAttackCount(), "回")},
        {"オオカミがきた回数", count(statistics.getEnemyIn(), "回")},
        {"つかまえたレアキャラ", std::to_string(caught) + " / " + std::to_string(kRareCount) + "人"},
        {"集めたピース", formatNumber(progress().getPeaceTotal(), NumberStyle::Short)},
    };
    rows.insert(rows.end(), counts.begin(), counts.end());
    return rows;
}

std::string nextGoal()
{
    std::string goal;
    if (const int missing = kRareCount - rareProgress().caughtKinds(); missing > 0)
        goal += "レアキャラをあと" + std::to_string(missing) + "人 つかまえよう";
    int levels = 0;
    for (int area = kFirstArea; area <= kLastPlayableArea; ++area)
        levels += progress().getAreaLevel(area);
    // The goal compares the sum over the areas, not each area alone; if the first area is 1, the
    // top is 12 * 100 = 1200.
    const int top = (kLastPlayableArea - kFirstArea + 1) * kTopLevel;
    if (levels < top) {
        if (!goal.empty()) goal += "\n";
        goal += "エリアレベル合計 " + std::to_string(levels) + " / " + std::to_string(top) + " をめざそう";
    }
    // The heading is added only to a real goal, so callers can test the result for empty.
    return goal.empty() ? goal : "つぎのもくひょう\n" + goal;
}

} // namespace RunSummary
