/*
 * Measures how long each area took and judges a pair of runs against fixed limits. areaTimes turns
 * clears into spans, longestStep compares neighbouring spans, and checkTargets builds the verdicts
 * from both runs. Their number and order are the same on each call, which lets the caller match
 * verdicts of different seeds by index.
 */
#include "Targets.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr double kMinute = 60;
constexpr double kDay = 24 * 60 * 60;

// Text beyond 159 characters is cut. The values pass through C varargs, so strings must come as
// c_str().
std::string format(const char* pattern, auto... values)
{
    char text[160];
    std::snprintf(text, sizeof text, pattern, values...);
    return text;
}

std::string duration(double seconds)
{
    if (seconds < 2 * 60 * 60) return format("%.1f min", seconds / kMinute);
    if (seconds < 2 * kDay) return format("%.1f h", seconds / 3600);
    return format("%.2f d", seconds / kDay);
}

Verdict smoothness(const PlayerRun& run)
{
    const Step step = longestStep(run);
    std::string text = format("%d min/day: no area takes more than twice as long as the one before", run.minutesPerDay);
    if (step.area > 0) text += format(" (largest step x%.2f, area %d)", step.ratio, step.area);
    // All twelve clears are required, or a run that stalled early could pass on its few steps.
    return {run.clears.size() == 12 && step.ratio <= 2.0, text};
}

} // namespace

std::vector<AreaTime> areaTimes(const PlayerRun& run)
{
    std::vector<AreaTime> times;
    // A lost tutorial battle is stored as -1; area 1 then counts from the start of the game.
    double since = std::max(run.tutorialBattleSeconds, 0.0);
    int visit = 0;
    for (const auto& clear : run.clears) {
        const int apart = clear.visit - visit;
        const double seconds = clear.wallSeconds - since;
        // Clears on visits 1 and 3 count as exactly two days, whatever the clock says.
        times.push_back({clear.area, seconds, apart, apart > 0 ? apart * kDay : seconds});
        since = clear.wallSeconds;
        visit = clear.visit;
    }
    return times;
}

Step longestStep(const PlayerRun& run)
{
    const auto times = areaTimes(run);
    Step longest;
    for (std::size_t i = 1; i < times.size(); ++i) {
        // Two days after a five-minute area give 2.0 rather than 576; within a visit, 90 s after
        // 20 s give 1.5.
        const double floor = times[i].visitsApart > 0 ? kDay : kMinute;
        const double ratio = times[i].perceived / std::max(times[i - 1].perceived, floor);
        if (longest.area == 0 || ratio > longest.ratio) longest = {times[i].area, ratio};
    }
    return longest;
}

std::vector<Verdict> checkTargets(const PlayerRun& active, const PlayerRun& casual)
{
    std::vector<Verdict> verdicts;
    const double tutorial = active.tutorialBattleSeconds;
    verdicts.push_back({tutorial >= 0 && tutorial <= 10 * kMinute,
                        tutorial >= 0
                            ? format("the tutorial battle is won inside 10 minutes (%s)", duration(tutorial).c_str())
                            : std::string("the tutorial battle is won inside 10 minutes (it is lost)")});
    const bool cleared = active.clears.size() == 12;
    // back() needs a non-empty list, which cleared guarantees.
    const double days = cleared ? active.clears.back().wallSeconds / kDay : 0;
    verdicts.push_back(
        {cleared && days >= 5 && days <= 10,
         cleared ? format("%d min/day: the whole game clears in 5-10 days (%.2f days)", active.minutesPerDay, days)
                 : format("%d min/day: the whole game clears in 5-10 days (not cleared)", active.minutesPerDay)});
    verdicts.push_back(smoothness(active));
    verdicts.push_back(smoothness(casual));
    return verdicts;
}
