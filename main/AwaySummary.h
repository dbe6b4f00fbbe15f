#pragma once
// What happened while the player was away, as the welcome-back popup tells it: how
// long the absence was, the peace it brought, the raids that came with what they
// took and how many the prince's guard turned back, and the rare characters waiting
// on the fields. Measured from the stored progress just before and just after the
// absence is settled, so it says exactly what the settlement did.

#include "state/Progress.h"

struct AwaySummary {
    // Absences shorter than this are not worth a popup.
    static constexpr long long kWorthTellingMs = 10 * 60 * 1000;

    long long awayMs = 0;
    double peaceGained = 0.0;
    double peaceLost = 0.0;
    long long raids = 0;
    long long raidsGuarded = 0;
    int guardChargesLeft = 0;
    int raresWaiting = 0;

    [[nodiscard]] bool worthTelling() const { return awayMs >= kWorthTellingMs; }
    // Two settlements before the player saw the first (a return counted twice, or
    // another return while the popup waits) add up to one absence.
    void add(const AwaySummary& later);

    // The stored values the summary is worked out from.
    struct Snapshot {
        double peace = 0.0;
        long long peaceTimeMs = 0;
        int raids = 0;
        int guarded = 0;
        int guardCharges = 0;
    };
    static Snapshot take();
    // The summary of a settlement up to `nowMs` that turned `before` into the present
    // store, with production at `awayRate` peace a second.
    static AwaySummary between(const Snapshot& before, long long nowMs, double awayRate);
};
