/*
 * Turns one line of script text into a checked ScriptCommand or a reason for refusing it, and
 * carries nothing out itself. The line loses its comment and outer blanks and is split into words;
 * the first word picks a reader, which checks word count, number syntax and ranges before it fills
 * in a command. The readers answer with a Parsed, which parseScriptLine moves into the public
 * result beside the cleaned text. `type` goes round the comment cutting and the splitting, because
 * blanks and `#` belong to its text. Words are views into the caller's line, so whatever a command
 * keeps is copied into its own strings.
 */
#include "engine/platform/ScriptCommand.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fast_float/fast_float.h>
#include <vector>

namespace eng::platform {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view trim(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Cuts a comment off: `#` at the start or after a blank.
std::string_view withoutComment(std::string_view line)
{
    for (size_t i = 0; i < line.size(); ++i) {
        // `shot a#1.png` keeps its `#`, since no blank stands before it, while `wait 1 #x` is cut
        // to `wait 1 `, whose last blank is left for trim.
        if (line[i] == '#' && (i == 0 || isBlank(line[i - 1]))) return line.substr(0, i);
    }
    return line;
}

// Splits at runs of blanks, so repeated blanks give no empty words. The results point into `text`
// and hold only as long as its characters live.
std::vector<std::string_view> words(std::string_view text)
{
    std::vector<std::string_view> result;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && isBlank(text[i]))
            ++i;
        const size_t start = i;
        while (i < text.size() && !isBlank(text[i]))
            ++i;
        if (i > start) result.push_back(text.substr(start, i - start));
    }
    return result;
}

std::optional<double> number(std::string_view word)
{
    double value = 0.0;
    // fast_float reads what std::from_chars reads, also where the standard library
    // has no floating-point from_chars (the browser build's).
    const auto [end, error] = fast_float::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up and finite: `1.5` passes, `1.5s` stops short of the `s`, and
    // `inf` and `nan` are read but refused here, so the range checks never meet a NaN.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Takes a whole decimal number that fits an int, with an optional minus; `1.0`, `+1` and values
// past the int range give nothing.
std::optional<int> integer(std::string_view word)
{
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return value;
}

// Reads `count` numbers from words[first...]; nothing unless all are numbers.
std::optional<std::vector<double>> numbers(const std::vector<std::string_view>& args, size_t first, size_t count)
{
    // An exact match refuses surplus words as well as missing ones: `tap 10 20 30` has 4 words
    // where 1 + 2 are wanted.
    if (args.size() != first + count) return std::nullopt;
    std::vector<double> values;
    for (size_t i = first; i < args.size(); ++i) {
        const auto value = number(args[i]);
        if (!value) return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

// Needs at + 1 to be a valid index. The callers have had `numbers` confirm the count and
// pointsInRange the size before the values are narrowed to float.
Vec2 point(const std::vector<double>& values, size_t at)
{
    return {static_cast<float>(values[at]), static_cast<float>(values[at + 1])};
}

using Kind = ScriptCommand::Kind;

// What a run can sensibly ask for: a day of frames at a time, a clock jump of at
// most 10^12 s (some 30,000 years) either way, points well around the screen.
constexpr double kMaxRunSeconds = 86400.0;
// 5,184,000 frames. The 60 repeats ScriptDriver::FRAMES_PER_SECOND, so the two must change
// together for this limit to stay a day.
constexpr long long kMaxFrames = 86400LL * 60;
constexpr double kMaxClockJumpSeconds = 1e12;
constexpr double kMaxCoordinate = 100000.0;

// `count` is in single values, not points. That lets drag check its four coordinates and leave out
// the seconds behind them. The limit itself is allowed on both sides of zero.
bool pointsInRange(const std::vector<double>& values, size_t first, size_t count)
{
    for (size_t i = first; i < first + count; ++i)
        if (std::fabs(values[i]) > kMaxCoordinate) return false;
    return true;
}

std::string outOfRange(double limit, const char* unit)
{
    char text[96];
    // %.0f writes the limit without decimals or exponent, so 1e12 reads 1000000000000.
    std::snprintf(text, sizeof text, "must be at most %.0f %s", limit, unit);
    return text;
}

// A reader's answer: a command with an empty error, or no command and the reason.
struct Parsed {
    std::optional<ScriptCommand> command;
    std::string error;
};

Parsed refuse(std::string reason) { return {std::nullopt, std::move(reason)}; }

Parsed noArguments(const std::vector<std::string_view>& args, Kind kind)
{
    // The command's own name is args[0], so a size of 1 means that nothing follows it. The other
    // readers count the same way.
    if (args.size() != 1) return refuse("takes no arguments");
    ScriptCommand command;
    command.kind = kind;
    return {command, {}};
}

// Shared by `wait`, which only goes forward, and `advance-clock`, which may go back. The limit
// applies to the size of the value, so a jump of -1e12 passes and one of -2e12 is refused.
Parsed seconds(const std::vector<std::string_view>& args, Kind kind, bool mayBeNegative, double limit)
{
    const auto values = numbers(args, 1, 1);
    if (!values) return refuse("expects a number of seconds");
    if (!mayBeNegative && (*values)[0] < 0) return refuse("seconds must not be negative");
    if (std::fabs((*values)[0]) > limit)
        return refuse((mayBeNegative ? "the jump " : "seconds ") + outOfRange(limit, "s"));
    ScriptCommand command;
    command.kind = kind;
    command.seconds = (*values)[0];
    return {command, {}};
}

Parsed frames(const std::vector<std::string_view>& args)
{
    // A count too big for an int fails in `integer` and gets the general message below; one such
    // as 5184001 fits an int and gets the message that names the limit.
    const auto count = args.size() == 2 ? integer(args[1]) : std::nullopt;
    if (!count || *count < 0) return refuse("expects a frame count of 0 or more");
    if (*count > kMaxFrames) return refuse("the frame count " + outOfRange(static_cast<double>(kMaxFrames), "frames"));
    ScriptCommand command;
    command.kind = Kind::Frames;
    command.count = *count;
    return {command, {}};
}

Parsed tap(const std::vector<std::string_view>& args)
{
    const auto values = numbers(args, 1, 2);
    if (!values) return refuse("expects X Y");
    if (!pointsInRange(*values, 0, 2)) return refuse("coordinates " + outOfRange(kMaxCoordinate, "points"));
    ScriptCommand command;
    command.kind = Kind::Tap;
    command.to = point(*values, 0);
    return {command, {}};
}

// Checks the form only: the id may be any int, and whether that finger is down is left to
// ScriptDriver::fingerPhase, which knows the earlier lines. For `down 1 100 200` the id is 1 and
// the values are 100 and 200.
Parsed finger(const std::vector<std::string_view>& args, Kind kind)
{
    const auto id = args.size() == 4 ? integer(args[1]) : std::nullopt;
    const auto values = numbers(args, 2, 2);
    if (!id || !values) return refuse("expects ID X Y");
    if (!pointsInRange(*values, 0, 2)) return refuse("coordinates " + outOfRange(kMaxCoordinate, "points"));
    ScriptCommand command;
    command.kind = kind;
    command.finger = *id;
    command.to = point(*values, 0);
    return {command, {}};
}

Parsed drag(const std::vector<std::string_view>& args)
{
    // The values lie in the order X1 Y1 X2 Y2 S, so the points start at 0 and 2 and the duration
    // is at 4.
    const auto values = numbers(args, 1, 5);
    if (!values) return refuse("expects X1 Y1 X2 Y2 S");
    if ((*values)[4] < 0) return refuse("seconds must not be negative");
    if ((*values)[4] > kMaxRunSeconds) return refuse("seconds " + outOfRange(kMaxRunSeconds, "s"));
    if (!pointsInRange(*values, 0, 4)) return refuse("coordinates " + outOfRange(kMaxCoordinate, "points"));
    ScriptCommand command;
    command.kind = Kind::Drag;
    command.from = point(*values, 0);
    command.to = point(*values, 2);
    command.seconds = (*values)[4];
    return {command, {}};
}

// Compares exact spelling, so `Left` finds nothing. The message in `key` lists these names by hand
// and has to follow when one is added.
std::optional<KeyCode> scriptKeyCode(std::string_view name)
{
    static const std::pair<std::string_view, KeyCode> names[] = {
        {"1", KeyCode::KEY_1},
        {"2", KeyCode::KEY_2},
        {"3", KeyCode::KEY_3},
        {"4", KeyCode::KEY_4},
        {"5", KeyCode::KEY_5},
        {"left", KeyCode::KEY_LEFT_ARROW},
        {"right", KeyCode::KEY_RIGHT_ARROW},
        {"space", KeyCode::KEY_SPACE},
        {"enter", KeyCode::KEY_ENTER},
        {"o", KeyCode::KEY_O},
    };
    for (const auto& [text, code] : names)
        if (text == name) return code;
    return std::nullopt;
}

Parsed key(const std::vector<std::string_view>& args)
{
    constexpr const char* known = "the keys are back, 1 to 5, left, right, space, enter and o";
    if (args.size() != 2) return refuse(known);
    ScriptCommand command;
    // Back has a kind of its own and is absent from the table, because the target takes it through
    // backKey and not through pressKey.
    if (args[1] == "back") {
        command.kind = Kind::KeyBack;
        return {command, {}};
    }
    const std::optional<KeyCode> code = scriptKeyCode(args[1]);
    if (!code) return refuse(known);
    command.kind = Kind::Key;
    command.key = *code;
    return {command, {}};
}

Parsed file(const std::vector<std::string_view>& args, Kind kind, std::string_view extension)
{
    // A path is a single word, so a name with a blank in it counts as two and is refused.
    if (args.size() != 2) return refuse("expects one file name");
    const std::string_view path = args[1];
    // The path must be longer than the extension: `.png` alone is refused, `a.png` passes. The
    // size test has to come first, since the unsigned subtraction would wrap round for a shorter
    // path.
    if (path.size() <= extension.size() || path.substr(path.size() - extension.size()) != extension) {
        return refuse("the file name must end in " + std::string(extension));
    }
    ScriptCommand command;
    command.kind = kind;
    command.argument = std::string(path);
    return {command, {}};
}

Parsed dump(const std::vector<std::string_view>& args)
{
    if (args.size() <= 2) return file(args, Kind::Dump, ".json");
    // The classes start at the fourth word, so `dump a.json without` with no class behind it is
    // refused too.
    if (args.size() < 4 || args[2] != "without") return refuse("expects one file name, then `without CLASS...`");
    // Only the first two words go through the file check. The class names are added once it has
    // accepted the path, and are not checked against anything.
    Parsed parsed = file({args[0], args[1]}, Kind::Dump, ".json");
    if (parsed.command)
        for (size_t i = 3; i < args.size(); ++i)
            parsed.command->classes.emplace_back(args[i]);
    return parsed;
}

Parsed hostPost(const std::vector<std::string_view>& args)
{
    if (args.size() != 2 || (args[1] != "ok" && args[1] != "fail")) return refuse("expects ok or fail");
    ScriptCommand command;
    command.kind = Kind::HostPost;
    command.succeeds = args[1] == "ok";
    return {command, {}};
}

// The words after the name are copied first, because `check` takes strings and `run` later gets
// the same list. An extension without a `check` accepts whatever words it is given.
Parsed extension(const std::vector<std::string_view>& args, const ScriptExtension& added)
{
    ScriptCommand command;
    command.kind = Kind::Extension;
    command.argument = std::string(args[0]);
    command.arguments.assign(args.begin() + 1, args.end());
    if (std::string reason = added.check ? added.check(command.arguments) : std::string(); !reason.empty())
        return refuse(std::move(reason));
    return {command, {}};
}

// `type` keeps everything after the first blank as typed, `#` included.
Parsed typeText(std::string_view line)
{
    ScriptCommand command;
    command.kind = Kind::Type;
    // The caller has made sure that the line starts with `type`, so cutting four bytes stays
    // inside it.
    const std::string_view rest = line.substr(4);
    if (!rest.empty() && !isBlank(rest.front())) return refuse("unknown command");
    // Only one blank is dropped as the separator: with two blanks before `a`, the typed text is a
    // blank and `a`.
    command.argument = std::string(rest.empty() ? rest : rest.substr(1));
    // Only line ends are removed, so a script with CRLF lines types no carriage return, while
    // spaces and tabs at the end stay part of the text.
    while (!command.argument.empty() && (command.argument.back() == '\r' || command.argument.back() == '\n')) {
        command.argument.pop_back();
    }
    return {command, {}};
}

// `args` must hold at least the name. parseScriptLine returns early on empty text, and trimmed
// text that is not empty gives at least one word.
Parsed dispatch(const std::vector<std::string_view>& args, const ScriptExtensions& extensions)
{
    const std::string_view name = args[0];
    if (name == "wait") return seconds(args, Kind::Wait, false, kMaxRunSeconds);
    if (name == "frames") return frames(args);
    if (name == "tap") return tap(args);
    if (name == "down") return finger(args, Kind::Down);
    if (name == "move") return finger(args, Kind::Move);
    if (name == "up") return finger(args, Kind::Up);
    if (name == "drag") return drag(args);
    if (name == "key") return key(args);
    if (name == "background") return noArguments(args, Kind::Background);
    if (name == "foreground") return noArguments(args, Kind::Foreground);
    if (name == "advance-clock") return seconds(args, Kind::AdvanceClock, true, kMaxClockJumpSeconds);
    if (name == "shot") return file(args, Kind::Shot, ".png");
    if (name == "dump") return dump(args);
    if (name == "host-post") return hostPost(args);
    if (name == "drop") return file(args, Kind::Drop, "");
    if (name == "quit") return noArguments(args, Kind::Quit);
    if (name == "crash") return noArguments(args, Kind::Crash);
    // Looked up last, so a standard command wins over an extension of the same name.
    if (const auto added = extensions.find(name); added != extensions.end()) return extension(args, added->second);
    return refuse("unknown command");
}

} // namespace

ScriptParseResult parseScriptLine(std::string_view line, const ScriptExtensions& extensions)
{
    std::string_view leading = line;
    while (!leading.empty() && isBlank(leading.front()))
        leading.remove_prefix(1);
    // The fifth character must be a blank or absent, so `typewriter` is not taken for `type`. The
    // size is compared before leading[4] is read, which keeps the index in range.
    const bool isType = leading.substr(0, 4) == "type" && (leading.size() == 4 || isBlank(leading[4]));

    // For `type` this trimmed text serves the acknowledgement only; what gets typed is taken from
    // `leading`, with its trailing blanks.
    const std::string_view text = isType ? trim(leading) : trim(withoutComment(line));
    ScriptParseResult result;
    result.text = std::string(text);
    // Command and error both stay empty here, which runLine takes as nothing to do and nothing to
    // acknowledge.
    if (text.empty()) return result;

    Parsed parsed = isType ? typeText(leading) : dispatch(words(text), extensions);
    if (parsed.command) parsed.command->text = result.text;
    result.command = std::move(parsed.command);
    result.error = std::move(parsed.error);
    return result;
}

} // namespace eng::platform
