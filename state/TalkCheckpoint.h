#pragma once
// The page of a story or tutorial script that the player has reached, kept in the
// save so that a game closed in the middle of a talk picks it up again there
// (story/TalkResume.h says where exactly). Each page shown is handed to the save
// writer at once; the end of a script is kept as the row after its last one.

#include <optional>
#include <string>

struct TalkCheckpoint {
    std::string script;
    int row = 0;

    // The page now shown; saved at once.
    static void save(const std::string& script, int row);
    // The last page saved, if any that reads back whole.
    static std::optional<TalkCheckpoint> load();
};
