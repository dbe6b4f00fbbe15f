/*
 * Turns argv into a CommandLine and carries out the parts that need no run. parseCommandLine()
 * separates a value given after '=', tries the switches, then the flags with a value, and stops at
 * the first error. Its result is meant for answerWithoutRunning(), where an empty optional means
 * that a run should follow. applyAdOptions() passes the ad settings to an object shared by the
 * whole program and adds script commands to the run options.
 */
#include "host/CommandLine.h"

#include "engine/base/ProgramName.h"
#include "host/ads/AdStandInOptions.h"

#include <charconv>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr int LARGEST_WINDOW_SIDE = 16384;
constexpr int MOST_FRAMES_PER_SECOND = 1000;

// The whole text has to be the number: "12x" fails because parsing ends before the end of the
// text, and a value too large for T fails with an error. std::from_chars skips no spaces and takes
// no leading plus, and a minus is refused for unsigned types such as the seed's.
template <class T> std::optional<T> wholeNumber(std::string_view text)
{
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<eng::Size> windowSize(std::string_view text)
{
    // Splits at the first 'x': "640x1136" gives 640 and 1136. "640x" fails on the empty height,
    // and "640x11x36" fails because "11x36" is not a whole number.
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const auto width = wholeNumber<int>(text.substr(0, x));
    const auto height = wholeNumber<int>(text.substr(x + 1));
    if (!width || !height || *width <= 0 || *height <= 0) return std::nullopt;
    // The largest side itself is still accepted, so 16384 passes and 16385 does not.
    if (*width > LARGEST_WINDOW_SIDE || *height > LARGEST_WINDOW_SIDE) return std::nullopt;
    return eng::Size(static_cast<float>(*width), static_cast<float>(*height));
}

// Applies one flag that takes a value; the error text when the value is bad.
std::string applyValue(CommandLine& line, std::string_view flag, std::string_view value)
{
    if (flag == "--script") {
        line.run.scriptPath = std::string(value);
        line.run.headless = true;
    } else if (flag == "--save-dir") {
        // Empty would mean the player's own folder: a typo must not reach it.
        if (value.empty()) return "--save-dir expects a folder";
        line.run.saveDir = std::string(value);
    } else if (flag == "--resources") {
        line.run.resourceDir = std::string(value);
    } else if (flag == "--seed") {
        // The parsed value is stored before it is tested, so an empty optional here means bad
        // input; the caller stops on the error text.
        line.run.seed = wholeNumber<uint64_t>(value);
        if (!line.run.seed) return "--seed expects a whole number";
    } else if (flag == "--start-time") {
        line.run.startTimeMs = wholeNumber<int64_t>(value);
        if (!line.run.startTimeMs) return "--start-time expects milliseconds since the epoch";
    } else if (flag == "--ad-fail") {
        line.adFailure = std::string(value);
        // Parsed here just to refuse a bad value early. The text is what gets kept, and
        // applyAdOptions() parses it again.
        if (!AdStandInOptions::parseFailure(value)) return "--ad-fail expects none, imobile:REASON or nend:1 to nend:4";
    } else if (flag == "--size") {
        line.run.windowSize = windowSize(value);
        if (!line.run.windowSize) return "--size expects WIDTHxHEIGHT, for example 640x1136";
    } else if (flag == "--export") {
        line.run.exportPath = std::string(value);
        if (value.empty()) return "--export expects the file to write";
    } else if (flag == "--import") {
        line.run.importPath = std::string(value);
        if (value.empty()) return "--import expects the file to read";
    } else if (flag == "--fps") {
        line.run.framesPerSecond = wholeNumber<int>(value);
        if (!line.run.framesPerSecond || *line.run.framesPerSecond < 1 ||
            *line.run.framesPerSecond > MOST_FRAMES_PER_SECOND)
            return "--fps expects a whole number from 1 to 1000";
    }
    return {};
}

// Has to name the same flags as the branches of applyValue(). One missing here is reported as an
// unknown option; one missing there would be accepted and do nothing.
bool takesValue(std::string_view flag)
{
    return flag == "--script" || flag == "--save-dir" || flag == "--resources" || flag == "--seed" ||
           flag == "--start-time" || flag == "--size" || flag == "--ad-fail" || flag == "--fps" || flag == "--export" ||
           flag == "--import";
}

// Flags that stand alone; false when `flag` is not one of them.
bool applySwitch(CommandLine& line, std::string_view flag)
{
    if (flag == "--headless") {
        line.run.headless = true;
    } else if (flag == "--no-ads") {
        line.adsOff = true;
    } else if (flag == "--fullscreen") {
        line.run.fullscreen = true;
    } else if (flag == "--help" || flag == "-h") {
        line.helpWanted = true;
    } else if (flag == "--version") {
        line.versionWanted = true;
    } else {
        return false;
    }
    return true;
}

bool isSwitch(std::string_view flag)
{
    // applySwitch() changes the options it is given, so the question is put to a throwaway object
    // and the real ones stay as they are.
    CommandLine scratch;
    return applySwitch(scratch, flag);
}

} // namespace

CommandLineResult parseCommandLine(int argc, const char* const* argv)
{
    CommandLineResult result;
    for (int i = 1; i < argc; ++i) {
        std::string_view flag = argv[i];
        std::optional<std::string_view> value;
        // Cuts at the first '=', so "--save-dir=a=b" gives the value "a=b". Arguments without the
        // leading "--" are not cut, which makes "-h=1" an unknown option as a whole.
        if (const size_t equals = flag.find('='); flag.starts_with("--") && equals != std::string_view::npos) {
            value = flag.substr(equals + 1);
            flag = flag.substr(0, equals);
        }
        // A switch with a value attached skips this line and ends in the error below:
        // "--headless=1" is answered with "--headless takes no value".
        if (!value && applySwitch(result.options, flag)) continue;
        if (!takesValue(flag)) {
            result.error =
                value && isSwitch(flag) ? std::string(flag) + " takes no value" : "unknown option " + std::string(flag);
            return result;
        }
        if (!value) {
            if (i + 1 >= argc) {
                result.error = std::string(flag) + " expects a value";
                return result;
            }
            // Moves i on as well, so the loop does not read the value as a flag. The argument is
            // taken as it stands, which lets "--script -" through.
            value = argv[++i];
        }
        // An empty text means success. When a flag is repeated, the later value replaces the
        // earlier one.
        result.error = applyValue(result.options, flag, *value);
        if (!result.error.empty()) return result;
    }
    return result;
}

// Written by hand apart from the parsing, so a new flag has to be added here too.
const char* commandLineUsage()
{
    return "usage: peace [--headless] [--script FILE|-] [--save-dir DIR] [--resources DIR]\n"
           "             [--seed N] [--start-time EPOCH_MS] [--size WxH] [--no-ads]\n"
           "             [--ad-fail none|imobile:REASON|nend:1..4] [--fullscreen] [--fps N]\n"
           "             [--import FILE] [--version] [--help]\n"
           "       peace --export FILE [--save-dir DIR]\n"
           "A value may also follow its flag after '=' (--save-dir=DIR).\n"
           "--export writes the save folder's game to FILE and ends; --import checks FILE,\n"
           "makes it the save folder's game (keeping the one it replaces) and starts.\n"
           "In the window: the mouse is the finger, Escape the back key, F11 fullscreen,\n"
           "M mutes and unmutes, O the options, 1 to 5 the buttons along the bottom, the\n"
           "arrows the field's pages, Space or Enter a window's main button; a save file\n"
           "dropped onto the window is offered for import.\n";
}

std::string versionLine() { return std::string("peace ") + PEACE_VERSION; }

// An error wins over --help, and --help over --version. A status of 0 is still a present value, so
// the caller must test whether the optional holds something, not whether the number is zero.
std::optional<int> answerWithoutRunning(const CommandLineResult& parsed)
{
    if (!parsed.error.empty()) {
        std::cerr << eng::programName() << ": " << parsed.error << "\n" << commandLineUsage();
        return 2;
    }
    if (parsed.options.helpWanted) {
        std::cout << commandLineUsage();
        return 0;
    }
    if (parsed.options.versionWanted) {
        std::cout << versionLine() << "\n";
        return 0;
    }
    return std::nullopt;
}

void applyAdOptions(CommandLine& options)
{
    AdStandInOptions& ads = AdStandInOptions::current();
    // Cleared first because the object is shared and could still hold earlier settings. After
    // that, just what the command line asked for is set, and without --no-ads or --ad-fail the
    // cleared state stays.
    ads.clear();
    if (options.adsOff) ads.drawn = false;
    if (!options.adFailure.empty()) ads.failure = AdStandInOptions::parseFailure(options.adFailure);
    // Changes options.run, so this call has to come before the run options are handed to the host.
    options.run.scriptExtensions.merge(AdStandInOptions::scriptCommands());
}
