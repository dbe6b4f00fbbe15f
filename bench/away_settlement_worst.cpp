// Settling an absence as the game does on its return (raids at the data's away
// intervals, no guard charges, so every raid costs peace and writes the history),
// over absences from a day to ten thousand years. The walk raid by raid is longest
// just below the absence where the closed form takes over, so that absence is
// measured too. Figures:
//   away_settlement_worst_absence   the slowest of the medians, with each one listed
#include "engine/io/Clock.h"
#include "state/GameData.h"
#include "state/OfflineProgress.h"
#include "state/Progress.h"
#include "support/Report.h"
#include "support/StartedGame.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

int main()
{
    const auto game = bench::StartedGame::create(5);
    const long long start = game.clock->nowMs();
    const int lower = gameData().getEnemyBackGroundTime(2);
    const int upper = gameData().getEnemyBackGroundTime(3);
    constexpr long long kDayMs = 24LL * 3600 * 1000;
    constexpr long long kYearMs = 365 * kDayMs;
    // The longest absence that is still walked raid by raid from its start.
    const long long longestWalkMs = OfflineProgress::kWalkedRaids * lower * 60000LL;
    const std::vector<std::pair<std::string, long long>> absences = {
        {"1 day", kDayMs},
        {"30 days", 30 * kDayMs},
        {"1 year", kYearMs},
        {"longest walk", longestWalkMs},
        {"10 years", 10 * kYearMs},
        {"100 years", 100 * kYearMs},
        {"10000 years", 10000 * kYearMs},
    };

    double worst = 0.0;
    for (const auto& [label, awayMs] : absences) {
        const auto settle = [&, awayMs = awayMs] {
            progress().setPeaceTime(start);
            progress().setPeaceCount(1000.0);
            OfflineProgress::settleWithRaids(start + awayMs, lower, upper);
        };
        const double ms = bench::medianMs(settle, 7, 1);
        std::printf("  %-13s %8.2f ms\n", label.c_str(), ms);
        worst = std::max(worst, ms);
    }
    bench::report("away_settlement_worst_absence", worst, "ms", "<=", 20.0);
    game.cleanUp();
    return 0;
}
