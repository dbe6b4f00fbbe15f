#include "engine/io/Clock.h"

#include <chrono>
#include <cmath>

namespace eng {

namespace {
std::shared_ptr<Clock>& installedClock()
{
    static std::shared_ptr<Clock> clock;
    return clock;
}

// A frame step of 1/60 s is not exact in binary; without this slack sixty steps
// could add up to 999.999… ms and the clock would show one millisecond too few.
constexpr double kCarrySlackMs = 1e-6;
// The virtual clock stays within ±2^62 ms, far from where 64-bit sums overflow.
constexpr double kLimitMs = 4611686018427387904.0;
} // namespace

Clock& Clock::current()
{
    static RealClock realClock;
    if (auto& clock = installedClock()) return *clock;
    return realClock;
}

void Clock::install(std::shared_ptr<Clock> clock) { installedClock() = std::move(clock); }

int64_t RealClock::nowMs() const
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t VirtualClock::nowMs() const { return nowMs_; }

void VirtualClock::advance(double seconds)
{
    fractionMs_ += seconds * 1000.0;
    const double wholeMs = std::floor(fractionMs_ + kCarrySlackMs);
    fractionMs_ -= wholeMs;
    // Jumps of any size stop at the ends of the range instead of wrapping round.
    const double target = static_cast<double>(nowMs_) + wholeMs;
    if (!(target > -kLimitMs)) {
        nowMs_ = static_cast<int64_t>(-kLimitMs);
        fractionMs_ = 0.0;
    } else if (!(target < kLimitMs)) {
        nowMs_ = static_cast<int64_t>(kLimitMs);
        fractionMs_ = 0.0;
    } else if (std::fabs(wholeMs) < 9.0e15) {
        nowMs_ += static_cast<int64_t>(wholeMs);
    } else {
        nowMs_ = static_cast<int64_t>(target);
    }
}

void VirtualClock::set(int64_t ms)
{
    nowMs_ = ms;
    fractionMs_ = 0.0;
}

} // namespace eng
