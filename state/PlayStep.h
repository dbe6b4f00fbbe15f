#pragma once
// One step of play at a moment of the game's clock, as the main scene runs it every
// frame and the balance simulator every second: the peace made since the peace
// time, the vitality refilled and the motivation lost since their time bases. Each
// part says what it changed, so the caller can show it.

#include <optional>

class GameModel;

namespace play {

struct PeaceCredited {
    double peace = 0.0;        // the new count
    double rate = 0.0;         // per second while playing
    double bonusPercent = 0.0; // the bonus in that rate
};

struct VitalityRefilled {
    int raised = 0; // before the cap, as the HUD shows a full gauge
    int maximum = 0;
};

struct Step {
    std::optional<PeaceCredited> peace;
    std::optional<VitalityRefilled> vitality;
    std::optional<int> motivation;
};

// Peace for the time since the peace time, when more than `tickMs` has passed; the
// whole time earns the playing rate and counts towards the lifetime total.
std::optional<PeaceCredited> creditPeace(GameModel& model, long long nowMs, long long tickMs);
// One vitality point per period; the part of a period already run counts toward
// the next point, also while the gauge is full. Nothing without a positive period.
std::optional<VitalityRefilled> refillVitality(GameModel& model, long long nowMs);
// One motivation point lost per period of the current band, never below 0.
// Nothing without a positive period.
std::optional<int> decayMotivation(GameModel& model, long long nowMs);
// Seconds until the vitality gauge is full. Time before the vitality time (a clock
// set back) counts as none, so the countdown never exceeds a full refill.
int recoverySeconds(const GameModel& model, long long nowMs);

// A clock once set ahead, then put right, leaves time bases after now; counted from
// them a gauge would stand still until the clock caught up again. They come back
// to now (one log line each).
void bringBackFutureBases(GameModel& model, long long nowMs);

// The time bases brought back, then production, vitality and motivation.
Step step(GameModel& model, long long nowMs, long long tickMs);

} // namespace play
