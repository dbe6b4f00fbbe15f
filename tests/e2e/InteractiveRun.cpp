/*
 * Drives a child process over two pipes in strict turns: one command line goes to its standard
 * input, then one answer line is read from its standard output. The constructor sets up the pipes
 * and the child together, send makes one exchange, and finish closes the input, drains the output
 * and collects the exit status. finish leaves null streams and no child id behind, so the
 * destructor and kill may call it again after a test already has.
 */
#include "InteractiveRun.h"

#include <array>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace e2e {

InteractiveRun::InteractiveRun(const std::string& program, const std::filesystem::path& saveFolder,
                               const std::vector<std::string>& extraArguments)
{
    int toChild[2];
    int fromChild[2];
    if (pipe(toChild) != 0) return;
    if (pipe(fromChild) != 0) {
        close(toChild[0]);
        close(toChild[1]);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    // The child must not keep the parent's ends: holding the write end of its own input, it would
    // never see that input end, and finish would wait forever.
    posix_spawn_file_actions_addclose(&actions, toChild[1]);
    posix_spawn_file_actions_addclose(&actions, fromChild[0]);

    std::vector<std::string> words = {program,        "--headless",         "--save-dir", saveFolder.string(),
                                      "--resources",  PEACE_TEST_RESOURCES, "--seed",     "7",
                                      "--start-time", "1767225600000"};
    words.insert(words.end(), extraArguments.begin(), extraArguments.end());
    std::vector<char*> arguments;
    // These pointers reach into words, which must stay unchanged until the spawn.
    for (auto& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    if (posix_spawn(&child_, program.c_str(), &actions, nullptr, arguments.data(), environ) != 0) child_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(toChild[0]);
    // Without this close the parent itself would keep the output pipe open, and reading to its end
    // would never finish.
    close(fromChild[1]);
    input_ = fdopen(toChild[1], "w");
    output_ = fdopen(fromChild[0], "r");
}

InteractiveRun::~InteractiveRun() { finish(); }

std::string InteractiveRun::send(const std::string& command)
{
    if (!input_ || !output_) return {};
    std::fputs((command + "\n").c_str(), input_);
    std::fflush(input_);
    std::array<char, 4096> line{};
    if (!std::fgets(line.data(), static_cast<int>(line.size()), output_)) return {};
    std::string text = line.data();
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

int InteractiveRun::finish()
{
    if (input_) std::fclose(input_);
    input_ = nullptr;
    if (output_) {
        // Read to the end, so the program never writes into a closed pipe.
        std::array<char, 4096> rest{};
        while (std::fgets(rest.data(), static_cast<int>(rest.size()), output_)) {
        }
        std::fclose(output_);
    }
    output_ = nullptr;
    // A child that never started or was already collected gives -1, as does one ended by a signal.
    if (child_ <= 0) return -1;
    int status = 0;
    waitpid(child_, &status, 0);
    child_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void InteractiveRun::kill()
{
    if (child_ > 0) ::kill(child_, SIGKILL);
    finish();
}

} // namespace e2e
