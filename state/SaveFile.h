#pragma once
// One save file: a property list holding a single dictionary, with the previous
// good generation of it kept beside it (path + ".bak") by every save.

#include "engine/base/Value.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace savefile {

enum class Outcome {
    Absent,   // neither the file nor a generation of it is there
    Read,     // the file itself was read
    Restored, // the file was missing or unreadable; its previous generation was read
    Lost,     // something stood there, but neither it nor a generation could be read
};

struct Loaded {
    eng::ValueMap map;
    Outcome outcome = Outcome::Absent;
    // The file itself stands there but its permissions keep it closed (EACCES): it
    // is not damaged and is left where it is; no save may replace it.
    bool closed = false;
    // Where damaged files were moved.
    std::vector<std::string> keptAside;
};

// Why a dictionary that parsed cannot be taken; empty when it can.
using Check = std::function<std::string(const eng::ValueMap&)>;

// The dictionary stored at `path`. A file (or generation) that exists but cannot be
// read, parsed or taken by `check` is renamed aside (".corrupt", or the next free
// ".corrupt-N"), so no later save overwrites it; each such event is logged in one
// line. One the permissions keep closed is left in place and said so.
Loaded load(const std::string& path, const Check& check = {});

// Where the previous generation of `path` is kept.
std::string previousPathFor(const std::string& path);

// Where an unreadable file at `path` would be moved (the first name not taken).
std::string corruptPathFor(const std::string& path);

// Writes files that belong together so that a crash at any moment leaves either all
// of them as they were or all of them new: each new text is first written whole
// beside its file (nextPathFor), then a journal naming them (journalPathFor), then
// each takes its file's place (the file it replaces becoming the previous
// generation) and the journal goes. One file alone is simply replaced. Returns each
// path's failure ("step: reason"), empty for a path that was written; when a text
// cannot be written ahead, none of the files is touched.
std::map<std::string, std::string> replaceTogether(const std::map<std::string, std::string>& files);

// Before `paths` (files written together, in one folder) are read: completes a save
// that a crash cut off after its journal was written, and drops the texts written
// ahead by one cut off before it, whose files all still hold the save before.
void finishInterruptedSave(const std::vector<std::string>& paths);

std::string nextPathFor(const std::string& path);
std::string journalPathFor(const std::string& path);

// The longest save file read; anything longer is not a save of this game.
constexpr size_t kMaxFileBytes = 64u << 20;

} // namespace savefile
