/*
 * Brings peace, vitality and motivation up to a given moment by comparing it with a time base
 * stored for each. No state is kept here: gauges and bases live in the model's Progress, while
 * rates and periods come from its production rules and data. step() first pulls future bases back,
 * then runs the three parts. A part moves its base on when it credits or takes something, so the
 * same time is not counted twice.
 */
#include "state/PlayStep.h"

#include "engine/base/Log.h"
#include "state/GameManager.h"
#include "state/GameModel.h"

#include <algorithm>
#include <climits>
#include <string>

namespace play {

std::optional<PeaceCredited> creditPeace(GameModel& model, long long nowMs, long long tickMs)
{
    Progress& progress = model.progress();
    const long long elapsed = nowMs - progress.getPeaceTime();
    // Up to and including the tick the base stays put, so short gaps add up until a later call
    // credits them together.
    if (elapsed <= tickMs) return std::nullopt;
    const ProductionRules& rules = model.productionRules();
    const double rate = rules.getCalcSecCount();
    progress.setPeaceTime(nowMs);
    // Time is in ms and the rate per second: 1500 ms at 4 per second give 6.
    const double gain = static_cast<double>(elapsed) / 1000.0 * rate;
    const double peace = progress.getPeaceCount() + gain;
    progress.setPeaceCount(peace);
    progress.addPeaceTotal(gain);
    return PeaceCredited{peace, rate, rules.getCalcSecCount2()};
}

std::optional<VitalityRefilled> refillVitality(GameModel& model, long long nowMs)
{
    Progress& progress = model.progress();
    const long long period = static_cast<long long>(model.data().getVitalitySec()) * 1000;
    if (period <= 0) return std::nullopt;
    const long long elapsed = nowMs - progress.getVitalityTime();
    if (elapsed <= period) return std::nullopt;
    const long long points = elapsed / period;
    const int maximum = model.data().getVitalityGaugeMax();
    // Added in 64 bits, since a long absence with a short period could pass the int range.
    const int raised = static_cast<int>(std::min<long long>(progress.getVitalityGauge() + points, INT_MAX));
    progress.setVitalityGauge(GameManager::maxCheck(raised, maximum));
    // Uses up whole periods only: with a 100 s period and 250 s gone, 2 points are added and the
    // base lands 50 s before now.
    progress.setVitalityTime(nowMs - elapsed % period);
    return VitalityRefilled{raised, maximum};
}

// The period is read once, for the gauge as it stands on entry, so a long gap is charged at that
// band even if the loss crosses into another. A 3000 ms period with 10000 ms gone takes 3 points
// and leaves the base 1000 ms before now.
std::optional<int> decayMotivation(GameModel& model, long long nowMs)
{
    Progress& progress = model.progress();
    const long long period = model.productionRules().getMotivationDownSec();
    if (period <= 0) return std::nullopt;
    const long long elapsed = nowMs - progress.getMotivationTime();
    if (elapsed <= period) return std::nullopt;
    const int motivation = static_cast<int>(std::max<long long>(progress.getMotivationGauge() - elapsed / period, 0));
    progress.setMotivationGauge(motivation);
    progress.setMotivationTime(nowMs - elapsed % period);
    return motivation;
}

int recoverySeconds(const GameModel& model, long long nowMs)
{
    const Progress& progress = model.progress();
    const long long missing = model.data().getVitalityGaugeMax() - progress.getVitalityGauge();
    const long long elapsedSec = std::max(0LL, nowMs - progress.getVitalityTime()) / 1000;
    // With 5 points missing at 60 s each and 20 s already run, 280 s remain. A full gauge gives 0
    // or less, which the clamp turns into 0.
    const long long seconds = static_cast<long long>(model.data().getVitalitySec()) * missing - elapsedSec;
    return static_cast<int>(std::clamp<long long>(seconds, 0, INT_MAX));
}

void bringBackFutureBases(GameModel& model, long long nowMs)
{
    struct Base {
        const char* name;
        long long (Progress::*get)() const;
        void (Progress::*set)(long long);
    };
    static constexpr Base kBases[] = {
        {"peace", &Progress::getPeaceTime, &Progress::setPeaceTime},
        {"vitality", &Progress::getVitalityTime, &Progress::setVitalityTime},
        {"motivation", &Progress::getMotivationTime, &Progress::setMotivationTime},
    };
    Progress& progress = model.progress();
    for (const Base& base : kBases) {
        const long long stored = (progress.*base.get)();
        if (stored <= nowMs) continue;
        eng::log(std::string("the ") + base.name + " time " + std::to_string(stored) + " lies after now (" +
                 std::to_string(nowMs) + "): brought back to now");
        (progress.*base.set)(nowMs);
    }
}

Step step(GameModel& model, long long nowMs, long long tickMs)
{
    // Has to come first: a base after now makes the elapsed time negative, and the parts below
    // would return without doing anything.
    bringBackFutureBases(model, nowMs);
    Step result;
    // Peace goes before motivation, so the gain uses the motivation bonus from before this step's
    // loss.
    result.peace = creditPeace(model, nowMs, tickMs);
    result.vitality = refillVitality(model, nowMs);
    result.motivation = decayMotivation(model, nowMs);
    return result;
}

} // namespace play
