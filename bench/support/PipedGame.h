#pragma once
// The game program started headless on pipes, as a harness drives it: commands go
// to its standard input, and each is waited for by its acknowledgement.

#include <string>
#include <sys/types.h>
#include <vector>

namespace bench {

class PipedGame {
public:
    // Starts the built game with `arguments` after --headless; started() says whether it ran.
    explicit PipedGame(const std::vector<std::string>& arguments);
    PipedGame(const PipedGame&) = delete;
    PipedGame& operator=(const PipedGame&) = delete;
    // Quits the game and waits for it.
    ~PipedGame();

    [[nodiscard]] bool started() const { return child_ > 0; }
    [[nodiscard]] pid_t pid() const { return child_; }
    // Sends `script` and reads until `lastAcknowledgement` (a whole line with its
    // line end) ends what came back; false when the game stopped answering.
    bool send(const std::string& script, const std::string& lastAcknowledgement);

private:
    pid_t child_ = -1;
    int input_ = -1;
    int output_ = -1;
};

} // namespace bench
