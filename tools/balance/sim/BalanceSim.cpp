// Plays the balance of the data tables headlessly for an active and a casual player
// and reports the time to clear each area. Usage: balance_sim [PLOT.svg] [SEED]
#include "PlayerPolicy.h"
#include "Report.h"
#include "engine/io/Clock.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Random.h"
#include "state/ResoucesManager.h"
#include "state/StorageManager.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

int main(int argc, char** argv)
{
    std::string plot = argc > 1 ? argv[1] : "balance.svg";
    eng::Random::getInstance().seed(argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1);
    eng::FileUtils::getInstance().setResourceRoot(PEACE_SOURCE_DIR "/resources/");
    auto saves = std::filesystem::temp_directory_path() / "peace_balance_sim";
    std::filesystem::create_directories(saves);
    StorageManager::getInstance()->setDirectory(saves.string() + "/");
    ResoucesManager::getInstance()->loadData();

    std::vector<PlayerRun> runs;
    for (int minutes : {30, 2}) {
        auto clock = std::make_shared<eng::VirtualClock>(1700000000000LL);
        eng::Clock::install(clock);
        runs.push_back(playDays(*clock, minutes, 120));
    }
    eng::Clock::install(nullptr);
    std::filesystem::remove_all(saves);

    printTable(runs);
    bool met = printTargets(runs.front());
    writePlot(runs, plot);
    std::printf("plot: %s\n", plot.c_str());
    return met ? 0 : 1;
}
