/*
 * Runs the game as a child process with pipes in place of its standard input and output, so that a
 * script can be followed from sending to answer. The constructor makes the pipes, spawns the child
 * and keeps the parent's ends; sending writes the commands and blocks until the expected text
 * comes back. Destruction asks the child to quit and reaps it.
 */
#include "support/PipedGame.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace bench {

namespace {

// Reads until `wanted` ends what was read; false at the end of output.
bool readUntil(int fd, const std::string& wanted)
{
    std::string seen;
    char buffer[4096];
    while (seen.size() < wanted.size() || seen.compare(seen.size() - wanted.size(), wanted.size(), wanted) != 0) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        // Zero means the game closed its output, a negative value that the read failed.
        if (got <= 0) return false;
        seen.append(buffer, static_cast<size_t>(got));
        // Only the end can match: what lies before it need not be kept.
        if (seen.size() > wanted.size() + sizeof buffer) seen.erase(0, seen.size() - wanted.size());
    }
    return true;
}

} // namespace

PipedGame::PipedGame(const std::vector<std::string>& arguments)
{
    int input[2];
    int output[2];
    if (::pipe(input) != 0) return;
    if (::pipe(output) != 0) {
        ::close(input[0]);
        ::close(input[1]);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    // The child must not keep the parent's ends: holding a write end of its own input, it would
    // never see that input end.
    posix_spawn_file_actions_addclose(&actions, input[1]);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    std::vector<std::string> words = {PEACE_BENCH_GAME, "--headless"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    if (posix_spawn(&child_, argv[0], &actions, nullptr, argv.data(), environ) != 0) child_ = -1;
    // The parent then drops the child's ends. If it kept output[1], reading would block for ever
    // after the game died instead of reaching the end of output.
    posix_spawn_file_actions_destroy(&actions);
    ::close(input[0]);
    ::close(output[1]);
    input_ = input[1];
    output_ = output[0];
}

PipedGame::~PipedGame()
{
    if (input_ >= 0) {
        [[maybe_unused]] const ssize_t written = ::write(input_, "quit\n", 5);
        ::close(input_);
    }
    // Both pipes are closed before the wait, so a game that missed "quit" still finds its input
    // ended.
    if (output_ >= 0) ::close(output_);
    if (child_ > 0) ::waitpid(child_, nullptr, 0);
}

bool PipedGame::send(const std::string& script, const std::string& lastAcknowledgement)
{
    if (!started()) return false;
    return ::write(input_, script.data(), script.size()) == static_cast<ssize_t>(script.size()) &&
           readUntil(output_, lastAcknowledgement);
}

} // namespace bench
