// From the moment the game program is started to its first splash frame, headless,
// on a fresh save folder (a first start: the new game is set up and saved too).
// The program is started as a player's launcher starts it and answers each script
// line once it is carried out, so the clock stops when "ok frames 1" arrives.
// Figure:
//   startup_to_first_frame   median of 15 starts

#include "support/GameDataFiles.h"
#include "support/Report.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr int kStarts = 15;
constexpr int kWarmStarts = 2;

// Reads until `wanted` ends what was read; false at the end of output.
bool readUntil(int fd, const std::string& wanted)
{
    std::string seen;
    char buffer[256];
    while (seen.size() < wanted.size() || seen.compare(seen.size() - wanted.size(), wanted.size(), wanted) != 0) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got <= 0) return false;
        seen.append(buffer, static_cast<size_t>(got));
    }
    return true;
}

// One start in a fresh save folder; the milliseconds to the first frame, or -1.
double startToFirstFrame(const std::string& saveDir)
{
    int input[2];
    int output[2];
    if (::pipe(input) != 0 || ::pipe(output) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, input[1]);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    std::vector<std::string> arguments = {PEACE_BENCH_GAME, "--headless",  "--save-dir",
                                          saveDir,          "--resources", PEACE_BENCH_RESOURCES};
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    pid_t child = -1;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(input[0]);
    ::close(output[1]);
    double ms = -1;
    if (spawned == 0) {
        const std::string frame = "frames 1\n";
        if (::write(input[1], frame.data(), frame.size()) == static_cast<ssize_t>(frame.size()) &&
            readUntil(output[0], "ok frames 1\n"))
            ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        const std::string quit = "quit\n";
        [[maybe_unused]] const ssize_t written = ::write(input[1], quit.data(), quit.size());
    }
    ::close(input[1]);
    ::close(output[0]);
    if (spawned == 0) ::waitpid(child, nullptr, 0);
    return ms;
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
