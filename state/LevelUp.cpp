/*
 * Buys one area level through the progress, checking the maximum first, then the replay and the
 * peace last, so a refused purchase changes nothing.
 */
#include "state/LevelUp.h"

#include "state/GameModel.h"

namespace levels {

double nextLevelPrice(const GameModel& model, AreaNumber area)
{
    return model.productionRules().getAreaLevelUpCountNextLv(area);
}

Bought buyNextLevel(GameModel& model, AreaNumber area)
{
    Progress& progress = model.progress();
    const int level = progress.getAreaLevel(area);
    if (level >= kMaxLevel) return Bought::AtMaximum;
    if (progress.isUserEvent()) {
        progress.setAreaLevel(area, level + 1);
        return Bought::Free;
    }
    const double peace = progress.getPeaceCount();
    const double price = nextLevelPrice(model, area);
    // Peace equal to the price is enough and leaves 0.
    if (peace < price) return Bought::TooDear;
    progress.setAreaLevel(area, level + 1);
    progress.setPeaceCount(peace - price);
    return Bought::Paid;
}

} // namespace levels
