/*
 * Prints figures and takes medians; the limit is only printed, not checked against the value.
 */
#include "support/Report.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace bench {

void report(const std::string& name, double value, const std::string& unit, const std::string& op, double limit)
{
    std::printf("bench: %s %.4g %s (target %s %g)\n", name.c_str(), value, unit.c_str(), op.c_str(), limit);
    std::fflush(stdout);
}

// repetitions must be at least 1. Warm-up runs call work as well, so its side effects happen
// repetitions + warmup times.
double medianMs(const std::function<void()>& work, int repetitions, int warmup)
{
    for (int i = 0; i < warmup; ++i)
        work();
    std::vector<double> times;
    times.reserve(static_cast<size_t>(repetitions));
    for (int i = 0; i < repetitions; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    // For an even count this picks the upper middle value: of 30 runs, the 16th fastest.
    std::nth_element(times.begin(), times.begin() + static_cast<long>(times.size() / 2), times.end());
    return times[times.size() / 2];
}

} // namespace bench
