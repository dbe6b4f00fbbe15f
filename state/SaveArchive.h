#pragma once
// A whole game as one file a player can keep or carry to another machine: the four
// maps of the store, the version of the game that wrote them and the time of the
// export, as an XML property list any PLIST reader opens. A file is checked whole
// before anything of it is used (SaveCheck.h).

#include "engine/base/Value.h"

#include <optional>
#include <string>

namespace savearchive {

inline constexpr const char* kFormat = "peace-save";
// Files of a later format are refused: this program cannot know what they hold.
inline constexpr int kFormatVersion = 1;
// A save is a few tens of kilobytes; a file much larger is not one.
inline constexpr size_t kLargestFile = 4u << 20;

// Why a file cannot be imported.
enum class Problem {
    None,
    Unreadable,    // it cannot be opened
    TooLarge,      // far larger than any save
    Damaged,       // not a whole property list (cut short, or not one at all)
    NotASave,      // a property list, but not a saved game of this game
    FutureVersion, // written by a later version in a format this one does not know
    OutOfRange,    // a value the game could not have written (`key` names it)
    NotStarted,    // a save of a game that was never started
};

struct Checked {
    // "int", "double", "bool" and "string", as StorageManager::snapshot lays them out.
    eng::ValueMap maps;
    long long exportedMs = 0;
    std::string gameVersion;
};

struct ReadResult {
    std::optional<Checked> game;
    Problem problem = Problem::None;
    std::string key; // the offending entry of an OutOfRange
};

// The version of this game ("1.0.0"), which an export names.
const char* gameVersion();

// The file's text for the store's maps (as `snapshot` gives them) at `nowMs`.
std::string exportText(const eng::ValueMap& maps, long long nowMs);
// Writes the file whole or not at all; why not, empty when it was written.
std::string writeFile(const std::string& path, const eng::ValueMap& maps, long long nowMs);

ReadResult check(const std::string& text);
ReadResult readFile(const std::string& path);

// What went wrong, in a line for the terminal.
std::string describe(const ReadResult& result);

// File names with the local date and time: "peace-save-20260101-093000.plist" for
// an export, "peace-backup-….plist" for the game an import or a new game replaced.
std::string exportFileName(long long nowMs);
std::string backupFileName(long long nowMs);

} // namespace savearchive
