// From the moment the game program is started to its first splash frame, headless,
// on a fresh save folder (a first start: the new game is set up and saved too).
// The program is started as a player's launcher starts it and answers each script
// line once it is carried out, so the clock stops when "ok frames 1" arrives.
// Figures:
//   startup_to_first_frame       median of 15 starts, wall time to the first frame
//   startup_cpu_to_first_frame   median of the same starts, the program's CPU time
//                                up to its first frame, which a
//                                loaded machine does not stretch

#include "support/GameDataFiles.h"
#include "support/PipedGame.h"
#include "support/Report.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kStarts = 15;
constexpr int kWarmStarts = 2;

// CPU time of a running process so far, all its threads, in milliseconds: the
// scheduler's counts in nanoseconds (the stat file's ticks are 10 ms apart).
double cpuMs(pid_t pid)
{
    double ns = 0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double threadNs = 0;
        if (schedstat >> threadNs) ns += threadNs;
    }
    return ns / 1e6;
}

struct Start {
    double wallMs = -1;
    double cpuMs = -1;
};

// One start in a fresh save folder, measured up to the first frame.
Start startToFirstFrame(const std::string& saveDir)
{
    const auto start = std::chrono::steady_clock::now();
    bench::PipedGame game({"--save-dir", saveDir, "--resources", PEACE_BENCH_RESOURCES});
    if (!game.send("frames 1\n", "ok frames 1\n")) return {};
    const double wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return {wall, cpuMs(game.pid())};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

} // namespace

int main()
{
    const std::string root = bench::scratchDirectory("first-frame");
    bool failed = false;
    // Only up to the first frame: the game's quit, which waits for its first save
    // to reach the disk, and the folder's making are outside the figures.
    std::vector<double> wall;
    std::vector<double> cpu;
    for (int run = 0; run < kWarmStarts + kStarts && !failed; ++run) {
        const std::string saves = root + std::to_string(run);
        std::filesystem::create_directories(saves);
        const Start measured = startToFirstFrame(saves);
        failed = measured.wallMs < 0;
        if (run < kWarmStarts) continue;
        wall.push_back(measured.wallMs);
        cpu.push_back(measured.cpuMs);
    }
    if (failed) {
        std::printf("the game did not draw its first frame (%s)\n", PEACE_BENCH_GAME);
        return 1;
    }
    bench::report("startup_to_first_frame", median(wall), "ms", "<=", 30);
    bench::report("startup_cpu_to_first_frame", median(cpu), "ms", "<=", 25);
    std::printf("  (wall time: 30 ms on a quiet machine, 100 ms at a load of twice the cores)\n");
    return 0;
}
