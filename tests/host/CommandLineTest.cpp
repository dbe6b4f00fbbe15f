/*
 * Checks how the program's arguments become options or an error text. Each test passes its
 * arguments to parse(), which adds the program name, and then reads either the options or the
 * message. An empty error means the whole line was understood, so the tests of good input check
 * that before the options.
 */
#include "host/CommandLine.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// The parser expects the program name first, as main receives it, so it is put in front of a copy
// of the arguments. The array has no closing null pointer, and the count is its only bound.
CommandLineResult parse(std::vector<const char*> arguments)
{
    arguments.insert(arguments.begin(), "peace");
    return parseCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

TEST(CommandLine, ReadsEveryFlag)
{
    const auto result =
        parse({"--headless", "--script", "run.txt", "--save-dir", "/tmp/s", "--resources", "res", "--seed", "42",
               "--start-time", "1700000000000", "--size", "640x960", "--no-ads", "--ad-fail", "nend:2"});
    ASSERT_EQ(result.error, "");
    const CommandLine& o = result.options;
    EXPECT_TRUE(o.run.headless);
    EXPECT_EQ(o.run.scriptPath, "run.txt");
    EXPECT_EQ(o.run.saveDir, "/tmp/s");
    EXPECT_EQ(o.run.resourceDir, "res");
    EXPECT_EQ(o.run.seed, 42u);
    // This many milliseconds does not fit in 32 bits, so the value has to be kept in a wider type
    // all the way.
    EXPECT_EQ(o.run.startTimeMs, 1700000000000);
    EXPECT_EQ(o.run.windowSize, eng::Size(640, 960));
    EXPECT_TRUE(o.adsOff);
    EXPECT_EQ(o.adFailure, "nend:2");
    // Flags that were not given stay off, and an optional value stays unset.
    EXPECT_FALSE(o.run.fullscreen);
    EXPECT_FALSE(o.run.framesPerSecond);
}

TEST(CommandLine, TakesValuesAfterAnEqualsSignAndTheDesktopFlags)
{
    const auto result = parse({"--save-dir=/tmp/a=b", "--size=640x960", "--fps", "30", "--fullscreen", "--version"});
    ASSERT_EQ(result.error, "");
    EXPECT_EQ(result.options.run.saveDir, "/tmp/a=b") << "only the first '=' separates";
    EXPECT_EQ(result.options.run.windowSize, eng::Size(640, 960));
    EXPECT_EQ(result.options.run.framesPerSecond, 30);
    EXPECT_TRUE(result.options.run.fullscreen);
    EXPECT_TRUE(result.options.versionWanted);
    // The same option takes its value either as the next argument, as with 30 above, or after an
    // equals sign.
    EXPECT_EQ(parse({"--fps=12"}).options.run.framesPerSecond, 12);
    EXPECT_TRUE(versionLine().starts_with("peace "));
}

TEST(CommandLine, ReadsTheSaveFileToExportOrImport)
{
    const auto exporting = parse({"--export", "/tmp/game.plist", "--save-dir", "/tmp/s"});
    ASSERT_EQ(exporting.error, "");
    EXPECT_EQ(exporting.options.run.exportPath, "/tmp/game.plist");
    const auto importing = parse({"--headless", "--import=in.plist"});
    ASSERT_EQ(importing.error, "");
    EXPECT_EQ(importing.options.run.importPath, "in.plist");
    // A value that is missing and one that is empty are told apart: the first gets the general
    // message, the second one that says what the option wants.
    EXPECT_EQ(parse({"--export"}).error, "--export expects a value");
    EXPECT_EQ(parse({"--import="}).error, "--import expects the file to read");
}

TEST(CommandLine, ScriptImpliesHeadlessAndDefaultsStayEmpty)
{
    // A lone "-" is taken as the script's value and not as another option.
    const auto result = parse({"--script", "-"});
    ASSERT_EQ(result.error, "");
    EXPECT_TRUE(result.options.run.headless);
    // Seed and window size are left without a value, so a caller can tell "not given" from any
    // number.
    EXPECT_FALSE(result.options.run.seed);
    EXPECT_FALSE(result.options.run.windowSize);
    EXPECT_FALSE(parse({}).options.run.headless);
}

TEST(CommandLine, RefusesWhatItCannotRead)
{
    struct Case {
        std::vector<const char*> arguments;
        const char* error;
    };
    // Some cases differ only in the stage that refuses them. "--seed" alone has no value, while
    // "-3" is accepted as the value and then refused as a number. "--fast=1" is cut at the equals
    // sign before the name is looked up, so its message matches that of "--fast".
    const std::vector<Case> cases = {
        {{"--fast"}, "unknown option --fast"},
        {{"--seed"}, "--seed expects a value"},
        {{"--seed", "-3"}, "--seed expects a whole number"},
        {{"--start-time", "soon"}, "--start-time expects milliseconds since the epoch"},
        {{"--size", "640"}, "--size expects WIDTHxHEIGHT, for example 640x1136"},
        {{"--ad-fail", "nend:5"}, "--ad-fail expects none, imobile:REASON or nend:1 to nend:4"},
        {{"--size", "0x960"}, "--size expects WIDTHxHEIGHT, for example 640x1136"},
        {{"--size", "640x960x2"}, "--size expects WIDTHxHEIGHT, for example 640x1136"},
        {{"--fps", "0"}, "--fps expects a whole number from 1 to 1000"},
        {{"--fps=fast"}, "--fps expects a whole number from 1 to 1000"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--fast=1"}, "unknown option --fast"},
        {{"--save-dir="}, "--save-dir expects a folder"},
        {{"--save-dir", ""}, "--save-dir expects a folder"},
    };
    // The first argument labels a failed case, so each case needs at least one.
    for (const Case& c : cases)
        EXPECT_EQ(parse(c.arguments).error, c.error) << c.arguments[0];
}

} // namespace
