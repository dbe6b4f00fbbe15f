/*
 * Turns argv into a HostOptions plus an error text that stays empty on success. parseHostOptions
 * walks the arguments once; a flag known to takesValue goes with the next argument to applyValue,
 * which stores it, converting numbers and sizes through wholeNumber and windowSize. The first
 * error ends the walk, so the error has to be checked before the options are used.
 */
#include "engine/platform/HostOptions.h"

#include "engine/platform/AdStandInOptions.h"

#include <charconv>
#include <string_view>

namespace eng::platform {

namespace {

constexpr int LARGEST_WINDOW_SIDE = 16384;

// Accepts the text only when from_chars consumes all of it: "12" gives 12, while "12x", " 12",
// "+12" and a number too large for T give nothing. A minus sign passes only for a signed T, so
// "-1" is refused as a seed but accepted as a start time.
template <class T> std::optional<T> wholeNumber(std::string_view text)
{
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "640x1136" splits at the first x into 640 and 1136. "640x" and "640x480x2" fail because what
// follows that x is not a whole number. Each side must be 1 to 16384.
std::optional<Size> windowSize(std::string_view text)
{
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const auto width = wholeNumber<int>(text.substr(0, x));
    const auto height = wholeNumber<int>(text.substr(x + 1));
    if (!width || !height || *width <= 0 || *height <= 0) return std::nullopt;
    if (*width > LARGEST_WINDOW_SIDE || *height > LARGEST_WINDOW_SIDE) return std::nullopt;
    return Size(static_cast<float>(*width), static_cast<float>(*height));
}

// Applies one flag that takes a value; the error text when the value is bad.
std::string applyValue(HostOptions& options, std::string_view flag, std::string_view value)
{
    if (flag == "--script") {
        options.scriptPath = std::string(value);
        options.headless = true;
    } else if (flag == "--save-dir") {
        options.saveDir = std::string(value);
    } else if (flag == "--resources") {
        options.resourceDir = std::string(value);
    } else if (flag == "--seed") {
        options.seed = wholeNumber<uint64_t>(value);
        if (!options.seed) return "--seed expects a whole number";
    } else if (flag == "--start-time") {
        options.startTimeMs = wholeNumber<int64_t>(value);
        if (!options.startTimeMs) return "--start-time expects milliseconds since the epoch";
    } else if (flag == "--ad-fail") {
        options.adFailure = std::string(value);
        if (!AdStandInOptions::parseFailure(value)) return "--ad-fail expects none, imobile:REASON or nend:1 to nend:4";
    } else if (flag == "--size") {
        options.windowSize = windowSize(value);
        if (!options.windowSize) return "--size expects WIDTHxHEIGHT, for example 640x1136";
    }
    return {};
}

// Must name the same flags as applyValue: one listed only here would be swallowed with its value
// and no error, one handled only there would be reported as unknown.
bool takesValue(std::string_view flag)
{
    return flag == "--script" || flag == "--save-dir" || flag == "--resources" || flag == "--seed" ||
           flag == "--start-time" || flag == "--size" || flag == "--ad-fail";
}

} // namespace

HostOptionsResult parseHostOptions(int argc, const char* const* argv)
{
    HostOptionsResult result;
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        if (flag == "--headless") {
            result.options.headless = true;
        } else if (flag == "--no-ads") {
            result.options.adsOff = true;
        } else if (flag == "--help" || flag == "-h") {
            result.options.helpWanted = true;
        } else if (takesValue(flag)) {
            if (i + 1 >= argc) {
                result.error = std::string(flag) + " expects a value";
                return result;
            }
            // The increment consumes the value, so it is not read as a flag itself: "--save-dir
            // --headless" names a folder "--headless".
            result.error = applyValue(result.options, flag, argv[++i]);
            if (!result.error.empty()) return result;
        } else {
            result.error = "unknown option " + std::string(flag);
            return result;
        }
    }
    return result;
}

const char* hostUsage()
{
    return "usage: peace [--headless] [--script FILE|-] [--save-dir DIR] [--resources DIR]\n"
           "             [--seed N] [--start-time EPOCH_MS] [--size WxH] [--no-ads]\n"
           "             [--ad-fail none|imobile:REASON|nend:1..4]\n";
}

} // namespace eng::platform
