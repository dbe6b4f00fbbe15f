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
    nowMs_ += static_cast<int64_t>(wholeMs);
    fractionMs_ -= wholeMs;
}

void VirtualClock::set(int64_t ms)
{
    nowMs_ = ms;
    fractionMs_ = 0.0;
}

} // namespace eng
