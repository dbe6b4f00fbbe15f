// The most memory the game takes on the main screen as a player reaches it at its
// busiest: a save past the tutorials with all twelve areas open, the game program
// started on it headless with a fixed seed, a picture of the title (a `shot`, so its
// pictures are uploaded as a window's would be), a minute of play (people come in,
// raids and timers run), a swipe back through the twelve fields and a picture of the
// frame, so the sheets resident are the ones the screens drew. Figure:
//   peak_memory_main_screen   the program's peak resident size (VmHWM)
// with the resident size after each step printed beside it.

#include "state/SaveKeys.h"
#include "state/StorageManager.h"
#include "support/FullFields.h"
#include "support/GameDataFiles.h"
#include "support/PipedGame.h"
#include "support/Report.h"
#include "support/StartedGame.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// A size of the program's status file (VmRSS, VmHWM) in MB.
double statusMb(pid_t pid, const std::string& field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1)) / 1024.0;
    return 0.0;
}

void step(pid_t pid, const char* what)
{
    std::printf("  (%-40s %6.1f MB resident, %6.1f MB at most)\n", what, statusMb(pid, "VmRSS"),
                statusMb(pid, "VmHWM"));
}

} // namespace

int main()
{
    const auto game = bench::StartedGame::create(12);
    bench::openEveryArea();
    // Started before: the title leads straight to the main scene.
    StorageManager::getInstance()->saveBool(savekeys::kSaveInitialised, true);
    StorageManager::getInstance()->saveInt(savekeys::kNextScene, 1);
    StorageManager::getInstance()->saveAndWait();

    double peak = 0.0;
    {
        bench::PipedGame program({"--save-dir", game.saveDir, "--resources", PEACE_BENCH_RESOURCES, "--seed", "7"});
        const std::string shot = bench::scratchDirectory("memory-shot") + "main.png";
        // The title as a window shows it: its pictures are uploaded, as they would be.
        if (!program.send("frames 1\nshot " + shot + "\n", "ok shot " + shot + "\n")) return 1;
        step(program.pid(), "title screen");
        // はじめる on the title screen, a minute of play, the welcome back's OK.
        if (!program.send("wait 2\ntap 320 366\nwait 60\ntap 320 298\nwait 1\n", "ok wait 1\n")) return 1;
        step(program.pid(), "a minute on the main screen");
        std::string swipes;
        for (int page = 0; page < 11; ++page)
            swipes += "drag 80 600 560 600 0.3\nwait 1\n";
        if (!program.send(swipes + "frames 1\n", "ok frames 1\n")) return 1;
        step(program.pid(), "every field seen");
        if (!program.send("shot " + shot + "\n", "ok shot " + shot + "\n")) return 1;
        step(program.pid(), "a picture taken");

        peak = statusMb(program.pid(), "VmHWM");
        if (const char* keep = std::getenv("PEACE_BENCH_KEEP_SHOT"))
            std::filesystem::copy_file(shot, keep, std::filesystem::copy_options::overwrite_existing);
    }
    bench::report("peak_memory_main_screen", peak, "MB", "<=", 100);
    game.cleanUp();
    return 0;
}
