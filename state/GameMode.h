#pragma once
// What the game is doing: free play, a story, a tutorial, a battle or a replay.
// The value is stored as its integer in the save, so the numbers never change.

enum class GameMode : int {
    NewGame = 0,      // the main scene has never run
    FreePlay = 1,     // the only mode in which menus, items and the attack button act normally
    StageStory = 2,   // an area's story script is running
    Battle = 3,       // a tap battle is running
    BattleResult = 4, // a won battle's result is pending until the next area event
    EndingStory = 5,  // the first ending script is running
    Tutorial1 = 6,
    Tutorial2 = 7,
    Tutorial3 = 8,
    Tutorial4 = 9,       // after the scripted first raid
    TutorialRaid = 10,   // the scripted first raid
    EndingSequence = 11, // the second ending script is pending
    ClearPopup = 12,     // a clear popup is open after a story script
    Replay = 13,         // a story scene replayed from the story menu
    ReplayedRaid = 14,   // the scripted raid or tutorial 4 replayed inside a replay
};

// The stored integer of a mode and back (any stored value maps to a mode, even
// one no version wrote; callers treat unknown modes as "nothing to resume").
constexpr int toStored(GameMode mode) { return static_cast<int>(mode); }
constexpr GameMode gameModeFromStored(int value) { return static_cast<GameMode>(value); }

// A story scene replayed from the story menu (a user event).
constexpr bool isReplayMode(GameMode mode) { return mode == GameMode::Replay || mode == GameMode::ReplayedRaid; }
