#pragma once
// A plain player who comes back once a day for a fixed number of minutes and is away
// the rest of it, played through the game's own rules (SimulatedGame) on a virtual
// clock. Only the player's choices are ours: tap the princess whenever vitality
// allows, buy the level with the best return while it brings the fort nearer, fight
// when ten taps bring the fort down, use items as they come, catch every rare
// character that shows up, chase raiders off at once while playing, and buy one guard
// charge before leaving while it costs at most a twentieth of the peace in hand. The
// tutorials take the time a player needs to read them and do what they ask.

#include <vector>

namespace eng {
class VirtualClock;
}

struct AreaClear {
    int area;
    double wallSeconds;   // from the start of the game
    double onlineSeconds; // time played while the area was current
    int visit;            // the day's visit on which it fell, 0 for the first day
};

struct PlayerRun {
    int minutesPerDay = 0;
    double tutorialBattleSeconds = -1; // when the tutorial fort fell, -1 if it did not
    std::vector<AreaClear> clears;     // areas 1 … 12, as far as the run got
};

// Plays from a new game until area 12 falls or `maxDays` have passed.
PlayerRun playDays(eng::VirtualClock& clock, int minutesPerDay, int maxDays);
