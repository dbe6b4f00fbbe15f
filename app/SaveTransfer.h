#pragma once
// The running game carried out and in as one file (state/SaveArchive.h): the export,
// the import that replaces the game, and the new game that starts over. Whatever
// replaces the game keeps it first as a backup file in the save folder, in the same
// format, so it can be imported back.

#include "state/SaveArchive.h"

#include <string>

namespace savetransfer {

struct Outcome {
    // The file written (the export, or the backup of the game replaced); empty when
    // nothing was done.
    std::string path;
    // Why it was not done; empty when it was.
    std::string failure;
};

// Writes the store's game to `path` (whole, or not at all).
Outcome exportTo(const std::string& path);
// Writes it into the player's documents folder (`xdg-user-dir DOCUMENTS`), else the
// downloads folder, else the home folder, under a name with the date and time.
Outcome exportToUserFolder();

// Keeps the store's game beside the save, then replaces it with `game` (on disk
// once this returns). The time bases come with the game, so the time since its
// export is credited once, as after any start.
Outcome importGame(const savearchive::Checked& game);
// Keeps the store's game beside the save, then writes a new game over it.
Outcome startOver();

// What went wrong with a file, in the words the game shows.
std::string refusalText(const savearchive::ReadResult& result);

} // namespace savetransfer
