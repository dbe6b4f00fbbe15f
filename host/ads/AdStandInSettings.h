#pragma once
// How this machine's stand-in ad networks behave: the settings file's choices
// ("ads_drawn", "ads_load_seconds", "ads_fail"), unless the command line or the
// test script said otherwise (AdStandInOptions).

#include "host/ads/AdStandInOptions.h"

class AdStandInSettings {
public:
    // False: nothing is drawn, the scheduling runs as ever.
    static bool drawn();
    // How long a spot takes to load, in seconds of game time.
    static float loadSeconds();
    // How loads fail now (no failure unless told).
    static AdFailure failure();
    // A failed i-mobile spot asks again after this long, as the network's module does.
    static constexpr float kImobileRetrySeconds = 30.f;
};
