// Settling a year away in an area where the enemy raids, every raid at the data's
// shortest offline interval, without guard charges, so each raid costs peace and
// writes the history. Figures:
//   offline_365_days          median of one settlement
//   offline_10000_years       median of one settlement of ten thousand years, whose
//                             early raids are settled in closed form
#include "engine/io/Clock.h"
#include "state/GameData.h"
#include "state/OfflineProgress.h"
#include "state/Progress.h"
#include "support/Report.h"
#include "support/StartedGame.h"

#include <cstdio>

int main()
{
    const auto game = bench::StartedGame::create(5);
    const long long start = game.clock->nowMs();
    const long long yearLater = start + 365LL * 24 * 3600 * 1000;
    const int shortest = gameData().getEnemyBackGroundTime(2);

    const auto settle = [&] {
        progress().setPeaceTime(start);
        progress().setPeaceCount(1000.0);
        OfflineProgress::settleWithRaids(yearLater, shortest, shortest);
    };
    const double ms = bench::medianMs(settle, 30, 2);
    bench::report("offline_365_days", ms, "ms", "<=", 50.0);
    std::printf("  (%d raids a year, %d minutes apart)\n", static_cast<int>(365 * 24 * 60 / shortest), shortest);

    const long long agesLater = start + 10000LL * 365 * 24 * 3600 * 1000;
    const auto settleAges = [&] {
        progress().setPeaceTime(start);
        progress().setPeaceCount(1000.0);
        OfflineProgress::settleWithRaids(agesLater, shortest, gameData().getEnemyBackGroundTime(3));
    };
    bench::report("offline_10000_years", bench::medianMs(settleAges, 10, 1), "ms", "<=", 50.0);
    game.cleanUp();
    return 0;
}
