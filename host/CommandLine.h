#pragma once
// The command line of the game program:
//   peace [--headless] [--script FILE|-] [--save-dir DIR] [--resources DIR]
//         [--seed N] [--start-time EPOCH_MS] [--size WxH] [--no-ads] [--ad-fail FAILURE]
//         [--fullscreen] [--fps N] [--import FILE] [--version] [--help]
//   peace --export FILE [--save-dir DIR]
// `--script` implies `--headless`; a headless run without a script reads its
// commands from standard input. A value may follow its flag as the next argument
// or after "=" (`--save-dir=DIR`).

#include "engine/platform/RunOptions.h"

#include <optional>
#include <string>

struct CommandLine {
    // What the engine's host takes.
    eng::platform::RunOptions run;
    // The stand-in ad networks draw nothing (the scheduling still runs).
    bool adsOff = false;
    // How their loads fail (AdStandInOptions.h); empty leaves it to the settings.
    std::string adFailure;
    bool helpWanted = false;
    bool versionWanted = false;
};

struct CommandLineResult {
    CommandLine options;
    // Set when the command line cannot be understood.
    std::string error;
};

// Formerly parseHostOptions, hostUsage.
CommandLineResult parseCommandLine(int argc, const char* const* argv);
const char* commandLineUsage();
// "peace VERSION", the line `--version` prints.
std::string versionLine();
// For a command line that asks for no run (an error, --help, --version): prints the
// answer and gives the exit status.
std::optional<int> answerWithoutRunning(const CommandLineResult& parsed);
// Tells the stand-in ad networks what the command line said of them and gives the
// headless script their command.
void applyAdOptions(CommandLine& options);
