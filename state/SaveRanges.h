#pragma once
// Whether the maps of a save hold only what the game could have written: each entry
// read as its map's kind (SaveCheck.h) and every known one inside the range that the
// game's getters bring it into (a level of 1 … 100, a time between the epoch and
// the year 9999, no peace below 0 or above the cap). An imported file is held to
// this before it replaces anything.

#include "engine/base/Value.h"

#include <string>

namespace saveranges {

// The most entries a map of a real save holds, many times over.
inline constexpr size_t kMostEntries = 4096;

// The first entry ("map/key") that is of the wrong kind or out of range; empty
// when all are fine. `maps` holds "int", "double", "bool" and "string".
std::string firstOutOfRange(const eng::ValueMap& maps);

} // namespace saveranges
