#include "main/AwaySummary.h"

#include "state/GameNumbers.h"
#include "state/Inventory.h"
#include "state/PlayStatistics.h"
#include "state/Progress.h"
#include "state/RareProgress.h"

#include <algorithm>

namespace {

constexpr int kRareCount = 24;

int raresOnTheFields()
{
    int waiting = 0;
    for (int rare = 1; rare <= kRareCount; ++rare)
        waiting += std::max(rareProgress().getSaveRare(rare), 0) + std::max(rareProgress().getSaveNormalRare(rare), 0);
    return waiting;
}

} // namespace

void AwaySummary::add(const AwaySummary& later)
{
    awayMs += later.awayMs;
    peaceGained += later.peaceGained;
    peaceLost += later.peaceLost;
    raids += later.raids;
    raidsGuarded += later.raidsGuarded;
    // What stands now is what the later one saw.
    guardChargesLeft = later.guardChargesLeft;
    raresWaiting = later.raresWaiting;
}

AwaySummary::Snapshot AwaySummary::take()
{
    return {progress().getPeaceCount(), progress().getPeaceTime(), playStatistics().getEnemyIn(),
            playStatistics().getEnemyProtect(), inventory().getItemUse(ItemKind::Guard)};
}

AwaySummary AwaySummary::between(const Snapshot& before, long long nowMs, double awayRate)
{
    AwaySummary summary;
    summary.awayMs = std::max(0LL, nowMs - before.peaceTimeMs);
    const double peace = progress().getPeaceCount();
    // Production is credited for the whole absence; whatever the count lacks of it
    // went to the raids (and the bombs still in the air when the player left). The
    // cap on the count takes the rest of the production.
    const double produced = static_cast<double>(summary.awayMs) / 1000.0 * std::max(awayRate, 0.0);
    summary.peaceGained = std::min(produced, std::max(Progress::kPeaceCap - before.peace, 0.0));
    summary.peaceLost = std::max(before.peace + summary.peaceGained - peace, 0.0);
    summary.raids = std::max(playStatistics().getEnemyIn() - before.raids, 0);
    summary.raidsGuarded = std::max(playStatistics().getEnemyProtect() - before.guarded, 0);
    summary.guardChargesLeft = inventory().getItemUse(ItemKind::Guard);
    summary.raresWaiting = raresOnTheFields();
    return summary;
}
