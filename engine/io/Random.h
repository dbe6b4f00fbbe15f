#pragma once
// The one source of random numbers. By default it draws from the platform's
// cryptographic generator; `seed` switches to a deterministic generator so that a
// test or a scripted run repeats exactly.

#include <cstdint>

namespace eng {

class Random {
public:
    static Random& getInstance();

    void seed(uint64_t value);
    // Back to the platform's cryptographic source.
    void useSystemSource();
    [[nodiscard]] bool isSeeded() const { return seeded_; }

    // Uniform in [0, upperBound); 0 when upperBound is 0 (no modulo bias).
    uint32_t uniform(uint32_t upperBound);
    // Uniform integer in [low, high] (inclusive; low > high is swapped).
    int range(int low, int high);
    // Uniform in [0, 1).
    double unit();

private:
    Random() = default;
    uint64_t next64();

    bool seeded_ = false;
    uint64_t state_[4] = {};
};

} // namespace eng
