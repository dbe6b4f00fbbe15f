#pragma once
// Runs the game headless on commands sent one at a time, so a test can look at the
// save folder between an acknowledgement and the next command, while the program
// still runs.

#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

namespace e2e {

class InteractiveRun {
public:
    // Starts `program` with its saves in `saveFolder`.
    InteractiveRun(const std::string& program, const std::filesystem::path& saveFolder,
                   const std::vector<std::string>& extraArguments = {});
    InteractiveRun(const InteractiveRun&) = delete;
    InteractiveRun& operator=(const InteractiveRun&) = delete;
    // Ends the input and waits for the program.
    ~InteractiveRun();

    [[nodiscard]] bool started() const { return child_ > 0; }
    // Sends one command and returns the line that acknowledges it (empty when the
    // program has gone).
    std::string send(const std::string& command);
    // Ends the input; the exit status of the program.
    int finish();
    // Kills the program at once, as a phone does to an app in the background.
    void kill();

private:
    pid_t child_ = -1;
    std::FILE* input_ = nullptr;
    std::FILE* output_ = nullptr;
};

} // namespace e2e
