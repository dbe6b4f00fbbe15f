#pragma once
// The balance targets and how an area's time is measured for them.
//
// An area takes the wall-clock time from the clear before it (area 1: from the
// tutorial battle) to its own clear. A player only clears an area while playing, so
// an area that falls on a later visit than the one before it took that many days
// however early its fort could have fallen: such times count in whole visits (days),
// and the area before counts as at least one visit next to them. Within one visit the
// times are compared as they are, with a one-minute floor below which nobody notices.

#include "PlayerPolicy.h"

#include <string>
#include <vector>

struct AreaTime {
    int area;
    double seconds;   // wall clock since the clear before
    int visitsApart;  // visits between the two clears, 0 within one visit
    double perceived; // seconds, or whole days for an area that spanned visits
};

std::vector<AreaTime> areaTimes(const PlayerRun& run);

struct Step {
    int area = 0;       // the area that took longer, 0 when there is none
    double ratio = 0.0; // its time over the (floored) time of the one before
};

// The largest step from one area to the next, as the rule above measures it.
Step longestStep(const PlayerRun& run);

struct Verdict {
    bool pass;
    std::string text;
};

// One verdict per target for the runs of one seed: the tutorial battle is won inside
// 10 minutes and the active player clears the game in 5 to 10 days; for both players
// no area takes more than twice as long as the one before it.
std::vector<Verdict> checkTargets(const PlayerRun& active, const PlayerRun& casual);
