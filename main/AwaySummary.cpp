#include "main/AwaySummary.h"

#include "state/ResourcesManager.h"

#include <algorithm>

namespace {

constexpr int kRareCount = 24;

int raresOnTheFields(const ResourcesManager& rm)
{
    int waiting = 0;
    for (int rare = 1; rare <= kRareCount; ++rare)
        waiting += std::max(rm.getSaveRare(rare), 0) + std::max(rm.getSaveNormalRare(rare), 0);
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

AwaySummary::Snapshot AwaySummary::take(const ResourcesManager& rm)
{
    return {rm.getPeaceCount(), rm.getPeaceTime(), rm.getEnemyIn(), rm.getEnemyProtect(),
            rm.getItemUse(ItemKind::Guard)};
}

AwaySummary AwaySummary::between(const Snapshot& before, const ResourcesManager& rm, long long nowMs, double awayRate)
{
    AwaySummary summary;
    summary.awayMs = std::max(0LL, nowMs - before.peaceTimeMs);
    const double peace = rm.getPeaceCount();
    // Production is credited for the whole absence; whatever the count lacks of it
    // went to the raids (and the bombs still in the air when the player left). The
    // cap on the count takes the rest of the production.
    const double produced = static_cast<double>(summary.awayMs) / 1000.0 * std::max(awayRate, 0.0);
    summary.peaceGained = std::min(produced, std::max(Progress::kPeaceCap - before.peace, 0.0));
    summary.peaceLost = std::max(before.peace + summary.peaceGained - peace, 0.0);
    summary.raids = std::max(rm.getEnemyIn() - before.raids, 0);
    summary.raidsGuarded = std::max(rm.getEnemyProtect() - before.guarded, 0);
    summary.guardChargesLeft = rm.getItemUse(ItemKind::Guard);
    summary.raresWaiting = raresOnTheFields(rm);
    return summary;
}
