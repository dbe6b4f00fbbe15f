#pragma once
// One save file: a property list holding a single dictionary.

#include "engine/base/Value.h"

#include <string>

namespace savefile {

// The dictionary stored at `path`; empty when the file does not exist. A file that
// exists but cannot be read or parsed is renamed aside (path + ".corrupt", or the
// next free ".corrupt-N") and also reads as empty, so the next save does not
// overwrite the only copy of the player's progress.
eng::ValueMap read(const std::string& path);

// Where an unreadable file at `path` would be moved (the first name not taken).
std::string corruptPathFor(const std::string& path);

} // namespace savefile
