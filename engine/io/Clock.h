#pragma once
// The one source of wall-clock time. The desktop uses the real clock; the headless
// host installs a virtual clock that it steps each frame and can jump forward or
// back, so hours can pass in a test in no time.

#include <cstdint>
#include <memory>

namespace eng {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since the Unix epoch.
    [[nodiscard]] virtual int64_t nowMs() const = 0;

    // The clock in use (real unless one was installed).
    static Clock& current();
    // Installs `clock` as the current one (null restores the real clock).
    static void install(std::shared_ptr<Clock> clock);
};

class RealClock final : public Clock {
public:
    [[nodiscard]] int64_t nowMs() const override;
};

class VirtualClock final : public Clock {
public:
    explicit VirtualClock(int64_t startMs) : nowMs_(startMs) {}
    [[nodiscard]] int64_t nowMs() const override;
    // Moves time by `seconds` (negative sets the clock back); keeps sub-millisecond rest.
    void advance(double seconds);
    void set(int64_t ms);

private:
    int64_t nowMs_;
    double fractionMs_ = 0.0;
};

} // namespace eng
