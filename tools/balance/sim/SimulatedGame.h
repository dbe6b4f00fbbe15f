#pragma once
// The game's own rules as the main scene, the talk scripts and the return from time
// away apply them, stepped by the simulator instead of by frames. The numbers all
// and the rules are the game's own (state/PlayStep.h, state/OfflineProgress.h,
// state/LevelUp.h, state/BattleRules.h); only what the player does is written here.

#include "state/Progress.h"

#include <string>

namespace eng {
class VirtualClock;
}

namespace sim {

inline void addPeace(double amount) { progress().setPeaceCount(progress().getPeaceCount() + amount); }

// The progress of a new game, as the first start writes it, with the clock's time.
void newGame(const eng::VirtualClock& clock);

// The one-time PEACE gift of a script (0 when it has none), and whether one of its
// rows holds `tag` (such as "[ACT=ITEMADD,2]").
double scriptPeaceGift(const std::string& script);
bool scriptHas(const std::string& script, const std::string& tag);

// One step of play as the main scene steps it: production, vitality, motivation.
void stepRules(const eng::VirtualClock& clock);
// One second of play: the rules, then the princess is cheered when vitality allows.
void stepPlay(const eng::VirtualClock& clock);
// The player taps the princess: a vitality point for motivation.
void cheerPrincess(const eng::VirtualClock& clock);

// The field's once-a-minute chance of a rare character of the current area coming by
// itself; it is caught at once.
void checkRareComing();

// The rare character that item 3 calls in the current area, drawn by the items' weights.
int drawCalledRare();

// Credits `seconds` away as the return to the game settles them: production at the
// away rate with the raids that would have come, each stopped by a guard charge while
// one is left. Moves the clock to the end of the absence.
void settleAway(eng::VirtualClock& clock, int seconds);

} // namespace sim
