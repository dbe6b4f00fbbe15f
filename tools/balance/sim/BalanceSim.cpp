// Plays the balance of the data tables headlessly for an active and a casual player,
// prints the time to clear each area and one PASS or FAIL line per target, and draws
// the clear times. Usage: balance_sim [PLOT.svg] [SEED] [SEEDS]
// The table and the plot show SEED; a target passes when it holds for every seed of
// SEED … SEED + SEEDS - 1 (raids and rare characters are drawn at random). The exit
// status is 1 when a target is missed.
#include "PlayerPolicy.h"
#include "Report.h"
#include "Targets.h"
#include "engine/io/Clock.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Random.h"
#include "state/GameModel.h"
#include "state/StorageManager.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

constexpr int kActiveMinutes = 30;
constexpr int kCasualMinutes = 2;
constexpr int kMaxDays = 120;
constexpr long long kGameStartMs = 1700000000000LL;

std::vector<PlayerRun> playSeed(unsigned long long seed)
{
    eng::Random::getInstance().seed(seed);
    std::vector<PlayerRun> runs;
    for (int minutes : {kActiveMinutes, kCasualMinutes}) {
        auto clock = std::make_shared<eng::VirtualClock>(kGameStartMs);
        eng::Clock::install(clock);
        runs.push_back(playDays(*clock, minutes, kMaxDays));
    }
    eng::Clock::install(nullptr);
    return runs;
}

// The store saves at once when items change; memory-backed storage keeps that quick.
std::filesystem::path scratchDirectory()
{
    std::error_code error;
    if (std::filesystem::is_directory("/dev/shm", error)) return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

unsigned long long argument(int argc, char** argv, int index, unsigned long long fallback)
{
    if (argc <= index) return fallback;
    char* end = nullptr;
    const unsigned long long value = std::strtoull(argv[index], &end, 10);
    if (end == argv[index] || *end != '\0') {
        std::fprintf(stderr, "balance_sim: not a number: %s\n", argv[index]);
        std::exit(2);
    }
    return value;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string plot = argc > 1 ? argv[1] : "balance.svg";
    const unsigned long long seed = argument(argc, argv, 2, 1);
    const unsigned long long seeds = std::max(1ULL, argument(argc, argv, 3, 20));

    eng::FileUtils::getInstance().setResourceRoot(PEACE_SOURCE_DIR "/resources/");
    const auto saves = scratchDirectory() / ("peace_balance_sim_" + std::to_string(getpid()));
    std::filesystem::create_directories(saves);
    StorageManager::getInstance()->setDirectory(saves.string() + "/");
    reloadGameData();

    const auto shown = playSeed(seed);
    auto verdicts = checkTargets(shown[0], shown[1]);
    std::vector<std::string> failedSeeds(verdicts.size());
    for (unsigned long long other = seed + 1; other < seed + seeds; ++other) {
        const auto runs = playSeed(other);
        const auto others = checkTargets(runs[0], runs[1]);
        for (std::size_t i = 0; i < verdicts.size(); ++i)
            if (!others[i].pass) failedSeeds[i] += " " + std::to_string(other) + ": " + others[i].text + ";";
    }
    // The background writer may still be on the last save: let it finish first.
    StorageManager::getInstance()->flush();
    std::error_code ignored;
    std::filesystem::remove_all(saves, ignored);

    printTable(shown);
    bool met = true;
    for (std::size_t i = 0; i < verdicts.size(); ++i) {
        const bool pass = verdicts[i].pass && failedSeeds[i].empty();
        met = met && pass;
        std::printf("%s  %s", pass ? "PASS" : "FAIL", verdicts[i].text.c_str());
        if (failedSeeds[i].empty())
            std::printf(seeds > 1 ? "; holds for seeds %llu-%llu\n" : "\n", seed, seed + seeds - 1);
        else
            std::printf("; missed with seed%s\n", failedSeeds[i].c_str());
    }
    if (!writePlot(shown, plot)) {
        std::fprintf(stderr, "balance_sim: cannot write %s\n", plot.c_str());
        return 1;
    }
    std::printf("plot: %s\n", plot.c_str());
    return met ? 0 : 1;
}
