// The game played headless for half an hour of game time (60 taps a minute on
// the princess, menus opened and closed, page swipes, time away, raids as they
// come, the autosave, a harness's dumps), with the program's resident memory read
// once a game minute. The figure is the slope of a straight line through the
// second half of the readings: what still grows once the caches are warm.
// `--minutes N` plays longer (the default is the probe's 30-minute soak).
// Figure:
//   soak_memory_slope   KB per game minute

#include "engine/io/FileUtils.h"
#include "state/ResourcesManager.h"
#include "state/SaveKeys.h"
#include "state/StorageManager.h"
#include "support/GameDataFiles.h"
#include "support/Report.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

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

// Reads until `wanted` ends what was read; false at the end of output.
bool readUntil(int fd, const std::string& wanted)
{
    std::string seen;
    char buffer[4096];
    while (seen.size() < wanted.size() || seen.compare(seen.size() - wanted.size(), wanted.size(), wanted) != 0) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got <= 0) return false;
        seen.append(buffer, static_cast<size_t>(got));
        if (seen.size() > 2 * wanted.size() + sizeof buffer) seen.erase(0, seen.size() - wanted.size());
    }
    return true;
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
    int minutes = 30;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--minutes") == 0) minutes = std::max(4, std::atoi(argv[i + 1]));

    const std::string saves = bench::scratchDirectory("soak-save");
    eng::FileUtils::getInstance().setResourceRoot(PEACE_BENCH_RESOURCES);
    ResourcesManager::getInstance()->loadData();
    bench::writeMidGameSave(saves);
    // Started before: the splash leads straight to the main scene.
    StorageManager::getInstance()->saveBool(savekeys::kSaveInitialised, true);
    StorageManager::getInstance()->saveInt(savekeys::kNextScene, 1);
    StorageManager::getInstance()->saveAndWait();

    int input[2];
    int output[2];
    if (::pipe(input) != 0 || ::pipe(output) != 0) return 1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, input[1]);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    std::vector<std::string> arguments = {PEACE_BENCH_GAME, "--headless",          "--save-dir", saves,
                                          "--resources",    PEACE_BENCH_RESOURCES, "--seed",     "7"};
    std::vector<char*> childArgv;
    for (std::string& argument : arguments)
        childArgv.push_back(argument.data());
    childArgv.push_back(nullptr);
    pid_t child = -1;
    if (posix_spawn(&child, childArgv[0], &actions, nullptr, childArgv.data(), environ) != 0) return 1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(input[0]);
    ::close(output[1]);

    auto send = [&](const std::string& script, const std::string& lastAck) {
        return ::write(input[1], script.data(), script.size()) == static_cast<ssize_t>(script.size()) &&
               readUntil(output[0], lastAck);
    };
    // Past the splash into the main scene.
    if (!send("wait 1\ntap 320 368\nwait 3\n", "ok wait 3\n")) return 1;
    std::vector<double> readings;
    for (int minute = 0; minute < minutes; ++minute) {
        if (!send(minuteOfPlay(saves + "look") + "frames 1\n", "ok frames 1\n")) {
            std::fprintf(stderr, "the game stopped answering in minute %d\n", minute);
            break;
        }
        readings.push_back(static_cast<double>(residentKb(child)));
        if (std::getenv("PEACE_SOAK_TRACE")) std::fprintf(stderr, "minute %d: %.0f KB\n", minute + 1, readings.back());
    }
    [[maybe_unused]] const ssize_t quit = ::write(input[1], "quit\n", 5);
    ::close(input[1]);
    ::close(output[0]);
    ::waitpid(child, nullptr, 0);
    if (readings.size() < 4) return 1;

    const std::vector<double> warm(readings.begin() + static_cast<long>(readings.size() / 2), readings.end());
    std::printf("(resident memory %.1f MB after the first minute, %.1f MB after minute %zu)\n",
                readings.front() / 1024.0, readings.back() / 1024.0, readings.size());
    bench::report("soak_memory_slope", slope(warm), "KB/min", "<=", 10);
    return 0;
}
