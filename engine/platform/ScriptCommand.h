#pragma once
// One line of a headless run's script, parsed. Coordinates are design points with
// the origin at the bottom left; durations are seconds of game time.
//
// A `#` at the start of a line, or after a blank, starts a comment, except in
// `type`, whose text runs to the end of the line as typed. Numbers outside what a
// run can use (a wait or drag over a day, more frames than that, a clock jump over
// 10^12 s, a point more than 10^5 points out) are refused with the reason.
//
// `dump FILE.json without CLASS…` leaves the nodes of the named classes out of the
// dump, with everything below them: a script that never reads a field's walkers
// keeps the dump of a full field small.
//
// A game may add commands of its own (ScriptExtensions): a line that starts with
// one of their names is checked by it and later run by it.

#include "engine/base/Geometry.h"
#include "engine/event/Event.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng::platform {

// A command the game adds to the script. `check` reads the words after the name and
// answers why it refuses them, or an empty text; `run` carries the command out.
struct ScriptExtension {
    std::function<std::string(const std::vector<std::string>& arguments)> check;
    std::function<void(const std::vector<std::string>& arguments)> run;
};
// By command name.
using ScriptExtensions = std::map<std::string, ScriptExtension, std::less<>>;

struct ScriptCommand {
    enum class Kind {
        Wait,         // seconds
        Frames,       // count
        Tap,          // to
        Down,         // finger, to
        Move,         // finger, to
        Up,           // finger, to
        Drag,         // from, to, seconds
        KeyBack,      //
        Key,          // key: pressed and released
        Background,   //
        Foreground,   //
        AdvanceClock, // seconds (negative sets the clock back)
        Shot,         // argument: PNG path
        Dump,         // argument: JSON path; classes: node classes left out
        Type,         // argument: the text
        HostPost,     // succeeds
        Drop,         // argument: the path of a file dropped onto the window
        Extension,    // argument: the command's name; arguments: the words after it
        Quit,
        Crash, // the program dies at once, unsaved (see ScriptTarget::crash)
    };

    Kind kind = Kind::Quit;
    // The command as written (comment and outer blanks removed), for the
    // acknowledgement line.
    std::string text;
    double seconds = 0.0;
    int count = 0;
    int finger = 0;
    Vec2 from;
    Vec2 to;
    std::string argument;
    std::vector<std::string> classes;
    std::vector<std::string> arguments;
    bool succeeds = true;
    KeyCode key = KeyCode::KEY_NONE;
};

struct ScriptParseResult {
    // Empty for a blank or comment line, and when `error` is set.
    std::optional<ScriptCommand> command;
    // Why the line was refused; empty when it was understood.
    std::string error;
    // The line as written without its comment, for the error line.
    std::string text;
};

ScriptParseResult parseScriptLine(std::string_view line, const ScriptExtensions& extensions = {});

} // namespace eng::platform
