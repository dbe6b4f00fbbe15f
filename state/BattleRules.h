#pragma once
// The tap battle's damage: every tap strikes the fort for a tenth of the peace that
// went into the battle; the fort never falls below 0.

#include <algorithm>

namespace battle {

inline constexpr double kTapShare = 0.1;

inline double tapDamage(double peaceInBattle) { return peaceInBattle * kTapShare; }

// The fort's strength after one tap.
inline double struck(double fortHp, double peaceInBattle) { return std::max(0.0, fortHp - tapDamage(peaceInBattle)); }

// Whether `taps` taps fell a fort of `fortHp` with `peaceInBattle` behind them.
inline bool fortFalls(double fortHp, double peaceInBattle, int taps)
{
    for (int tap = 0; tap < taps && fortHp > 0.0; ++tap)
        fortHp = struck(fortHp, peaceInBattle);
    return fortHp <= 0.0;
}

} // namespace battle
