#pragma once
// The game's data tables and a played-for-a-while save for the state benchmarks:
// the real tables under resources/lists/ when all six are there, otherwise
// generated tables of the same shape and about the same size.

#include <string>

namespace bench {

// A resource root whose lists/ folder holds the six data tables; says on stdout
// whether they are the real ones.
std::string prepareGameData(const std::string& sourceDir, const std::string& scratchDir);

// Fills the store of `saveDir` as a game some hours in would have it and saves it.
void writeMidGameSave(const std::string& saveDir);

// A fresh directory under the system's temporary folder.
std::string scratchDirectory(const char* tag);

} // namespace bench
