#pragma once
// Carries out script commands on a target and acknowledges each with one line,
// `ok COMMAND` or `error COMMAND: REASON`, flushed at once so that a harness
// reading the output can decide its next command.

#include "engine/platform/ScriptCommand.h"
#include "engine/platform/ScriptTarget.h"

#include <cstdint>
#include <iosfwd>
#include <set>
#include <string>
#include <string_view>

namespace eng::platform {

class ScriptDriver {
public:
    static constexpr int FRAMES_PER_SECOND = 60;
    // A longer line is refused (and skipped to its end) without being kept whole.
    static constexpr size_t kMaxLineBytes = 64 * 1024;

    // `extensions`: the game's own commands, besides the standard ones.
    ScriptDriver(ScriptTarget& target, std::ostream& acknowledgements, ScriptExtensions extensions = {});

    // Runs one line; false once the run is over (`quit`).
    bool runLine(std::string_view line);
    // Runs lines as they arrive until `quit` or the end of the input; the end of
    // the input counts as `quit`.
    void run(std::istream& script);

    [[nodiscard]] bool hasQuit() const { return quit_; }
    // The last save before an end failed (the game's own exit, or the one `quit`
    // makes) and no later end succeeded. The run's exit status says so.
    [[nodiscard]] bool hasLostAnExitSave() const { return exitSaveFailed_; }

private:
    std::string execute(const ScriptCommand& command);
    std::string fingerPhase(const ScriptCommand& command);
    void runExtension(const ScriptCommand& command);
    void runFrames(long long count);
    void tap(Vec2 point);
    void drag(Vec2 from, Vec2 to, double seconds);
    int freeFinger() const;

    ScriptTarget& target_;
    std::ostream& out_;
    ScriptExtensions extensions_;
    std::set<int> fingersDown_;
    bool quit_ = false;
    bool exitSaveFailed_ = false;
};

// Whole frames for `seconds` of game time (rounded to the nearest frame).
long long framesForSeconds(double seconds);

// `text` as an acknowledgement may show it: control bytes and bytes of no
// well-formed UTF-8 sequence written as \xNN, at most `maxCharacters` characters
// ("…" marking a cut), so a line always reads as UTF-8 and moves no terminal.
std::string printableText(std::string_view text, size_t maxCharacters = SIZE_MAX);
// The same, at most 200 characters: what an error line quotes.
std::string quotedForError(std::string_view text);

} // namespace eng::platform
