#pragma once
// A plain player who plays one session a day and is away the rest of it, driven
// through the game's own production, gauge and raid rules (ResoucesManager) on a
// virtual clock. The rules are the game's; only the player's choices are ours:
// tap the princess whenever vitality allows, buy the level with the best return
// while it brings the next fort nearer, fight when ten taps bring the fort down,
// use items as they come, catch every rare character that shows up, chase raiders
// off at once while playing, and buy no guard charges beyond the tutorial's.

#include <memory>
#include <vector>

namespace eng {
class VirtualClock;
}

struct AreaClear {
    int area;
    double wallSeconds;   // from the start of the game
    double onlineSeconds; // time played in this area
};

struct PlayerRun {
    int minutesPerDay = 0;
    double tutorialBattleSeconds = -1; // when the tutorial fort fell
    std::vector<AreaClear> clears;     // areas 1 … 12, as far as the run got
};

// Plays from a new game until area 12 falls or `maxDays` have passed.
PlayerRun playDays(eng::VirtualClock& clock, int minutesPerDay, int maxDays);
