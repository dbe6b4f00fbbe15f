/*
 * Turns the characters' weights into running sums, rolls up to the area's limit and returns the
 * first character whose sum reaches the roll.
 */
#include "menus/RareCall.h"

#include "state/GameData.h"
#include "state/GameManager.h"

#include <algorithm>
#include <cmath>

namespace rarecall {

RunningSums runningSums()
{
    RunningSums sums{};
    for (int n = 1; n <= kRareCount; ++n) {
        // Fractions are lost at each step, not once at the end: weights 2.5 and 2.5 give sums 2
        // and 4.
        const float sum = static_cast<float>(sums[n - 1]) + gameData().getRareItemPercent(n) * 100.f;
        sums[n] = static_cast<int>(std::trunc(sum));
    }
    return sums;
}

int rollLimit(const RunningSums& sums, int area)
{
    const int taking = std::clamp(2 * area, 0, kRareCount);
    return sums[taking];
}

int rareForRoll(const RunningSums& sums, int roll)
{
    for (int n = 1; n <= kRareCount; ++n) {
        if (sums[n] >= roll) return n;
    }
    return kRareCount;
}

int drawRare(int area)
{
    const RunningSums sums = runningSums();
    return rareForRoll(sums, GameManager::getRand(0, rollLimit(sums, area)));
}

} // namespace rarecall
