// The game played headless for an hour of game time (60 taps a minute on
// the princess, menus opened and closed, page swipes, time away, raids as they
// come, the autosave, a harness's dumps), with the program's resident memory read
// once a game minute. The figure is the slope of a straight line through the
// second half of the readings: what still grows once the caches are warm.
// `--minutes N` plays another length (the default, an hour, is twice the probe's
// soak: half an hour leaves the slope to the noise of the caches warming).
// Figure:
//   soak_memory_slope   KB per game minute

#include "engine/io/FileUtils.h"
#include "state/GameModel.h"
#include "state/SaveKeys.h"
#include "state/StorageManager.h"
#include "support/GameDataFiles.h"
#include "support/PipedGame.h"
#include "support/Report.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// One game minute of a player who looks in now and then.
// `look` names the file the harness dumps to.
std::string minuteOfPlay(const std::string& look)
{
    // The princess tapped as a player taps her (a sound and a number each time).
    std::string script;
    for (int tap = 0; tap < 60; ++tap)
        script += "tap 320 276\n";
    script += "dump " + look + ".json\n";
    return script +
           "wait 5\ntap 192 100\nwait 2\nkey back\nwait 2\ntap 448 100\nwait 2\nkey back\nwait 2\n"
           "drag 500 500 100 500 0.3\nwait 5\ndrag 100 500 500 500 0.3\nwait 10\n"
           "background\nadvance-clock 60\nforeground\nwait 10\nkey back\nwait 10\ndump " +
           look + ".json\n";
}

long residentKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// The least-squares slope of `values` against their index.
double slope(const std::vector<double>& values)
{
    const double n = static_cast<double>(values.size());
    double sumX = 0, sumY = 0, sumXY = 0, sumXX = 0;
    for (size_t i = 0; i < values.size(); ++i) {
        const double x = static_cast<double>(i);
        sumX += x;
        sumY += values[i];
        sumXY += x * values[i];
        sumXX += x * x;
    }
    const double denominator = n * sumXX - sumX * sumX;
    return denominator == 0 ? 0 : (n * sumXY - sumX * sumY) / denominator;
}

} // namespace

int main(int argc, char** argv)
{
    int minutes = 60;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--minutes") == 0) minutes = std::max(4, std::atoi(argv[i + 1]));

    const std::string saves = bench::scratchDirectory("soak-save");
    eng::FileUtils::getInstance().setResourceRoot(PEACE_BENCH_RESOURCES);
    reloadGameData();
    bench::writeMidGameSave(saves);
    // Started before: the splash leads straight to the main scene.
    StorageManager::getInstance()->saveBool(savekeys::kSaveInitialised, true);
    StorageManager::getInstance()->saveInt(savekeys::kNextScene, 1);
    StorageManager::getInstance()->saveAndWait();

    bench::PipedGame game({"--save-dir", saves, "--resources", PEACE_BENCH_RESOURCES, "--seed", "7"});
    auto send = [&](const std::string& script, const std::string& lastAck) { return game.send(script, lastAck); };
    // Past the splash into the main scene.
    if (!send("wait 1\ntap 320 368\nwait 3\n", "ok wait 3\n")) return 1;
    std::vector<double> readings;
    for (int minute = 0; minute < minutes; ++minute) {
        if (!send(minuteOfPlay(saves + "look") + "frames 1\n", "ok frames 1\n")) {
            std::fprintf(stderr, "the game stopped answering in minute %d\n", minute);
            break;
        }
        readings.push_back(static_cast<double>(residentKb(game.pid())));
        if (std::getenv("PEACE_SOAK_TRACE")) std::fprintf(stderr, "minute %d: %.0f KB\n", minute + 1, readings.back());
    }
    if (readings.size() < 4) return 1;

    const std::vector<double> warm(readings.begin() + static_cast<long>(readings.size() / 2), readings.end());
    std::printf("(resident memory %.1f MB after the first minute, %.1f MB after minute %zu)\n",
                readings.front() / 1024.0, readings.back() / 1024.0, readings.size());
    bench::report("soak_memory_slope", slope(warm), "KB/min", "<=", 10);
    return 0;
}
