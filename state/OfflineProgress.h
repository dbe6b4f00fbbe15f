#pragma once
// Settles the time the player spent away in one go: production at the away rate,
// and, where the enemy raids, a replay of the raids that would have come, each
// stopped by a guard charge or costing peace and leaving an entry in the raid
// history. Works on the stored progress alone.

class OfflineProgress {
public:
    // Peace at the away rate from the stored peace time up to `nowMs`; the peace
    // time moves to `nowMs`. A clock set back credits nothing.
    static void creditWithoutRaids(long long nowMs);

    // The absence from the stored peace time up to `nowMs` as raids spaced a random
    // number of minutes within [lowerMinutes, upperMinutes] apart, with production
    // at the away rate in between. The peace count and the peace time are written
    // once at the end. Each raid counts as an appearance and as a raid ended, as a
    // raid of the live cycle does. Returns how many raids came.
    //
    // An absence of more than `kWalkedRaids` raids at the shortest interval is
    // walked raid by raid only over its last `kWalkedTailRaids` shortest intervals;
    // the raids before are settled in closed form (middling intervals, the guard's
    // charges first, each unguarded raid keeping the same share of the peace), so
    // any absence, a thousand years included, settles in bounded time.
    static long long settleWithRaids(long long nowMs, int lowerMinutes, int upperMinutes);
    static constexpr long long kWalkedRaids = 50000;
    static constexpr long long kWalkedTailRaids = 10000;

    // Peace lost to one raid's throws, each taking 1/`damageRate` of what is left;
    // `peace` is reduced in place. The loss is counted in whole peace.
    static double raidLoss(double& peace, long long throws, double damageRate);
};
