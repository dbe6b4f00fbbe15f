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

#include "engine/base/Geometry.h"
#include "engine/event/Event.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng::platform {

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
        AdFail,       // argument: none, imobile:REASON or nend:N
        Drop,         // argument: the path of a file dropped onto the window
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

ScriptParseResult parseScriptLine(std::string_view line);

} // namespace eng::platform
