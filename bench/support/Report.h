#pragma once
// Prints one benchmark figure in the project's format:
//   bench: NAME VALUE UNIT (target OP LIMIT)
// and measures medians of repeated runs of a piece of work.

#include <functional>
#include <string>

namespace bench {

void report(const std::string& name, double value, const std::string& unit, const std::string& op, double limit);

// Runs `work` `repetitions` times (after `warmup` unmeasured runs) and returns the
// median wall time of one run in milliseconds.
double medianMs(const std::function<void()>& work, int repetitions, int warmup = 3);

} // namespace bench
