// From the moment the game program is started to its first splash frame, headless,
// on a fresh save folder (a first start: the new game is set up and saved too).
// The program is started as a player's launcher starts it and answers each script
// line once it is carried out, so the clock stops when "ok frames 1" arrives.
// Figure:
//   startup_to_first_frame   median of 15 starts

#include "support/GameDataFiles.h"
#include "support/PipedGame.h"
#include "support/Report.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kStarts = 15;
constexpr int kWarmStarts = 2;

// One start in a fresh save folder; the milliseconds to the first frame, or -1.
double startToFirstFrame(const std::string& saveDir)
{
    const auto start = std::chrono::steady_clock::now();
    bench::PipedGame game({"--save-dir", saveDir, "--resources", PEACE_BENCH_RESOURCES});
    if (!game.send("frames 1\n", "ok frames 1\n")) return -1;
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main()
{
    const std::string root = bench::scratchDirectory("first-frame");
    int run = 0;
    bool failed = false;
    const double ms = bench::medianMs(
        [&] {
            const std::string saves = root + std::to_string(run++);
            std::filesystem::create_directories(saves);
            failed = failed || startToFirstFrame(saves) < 0;
        },
        kStarts, kWarmStarts);
    if (failed) {
        std::printf("the game did not draw its first frame (%s)\n", PEACE_BENCH_GAME);
        return 1;
    }
    bench::report("startup_to_first_frame", ms, "ms", "<=", 200);
    return 0;
}
