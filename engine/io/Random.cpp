#include "engine/io/Random.h"

#include "engine/base/Log.h"

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/random.h>
#include <unistd.h>
#include <utility>

namespace eng {

namespace {
uint64_t rotateLeft(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

// Up to `size` bytes of the system's cryptographic generator; negative on failure.
ssize_t systemRandomBytes(unsigned char* bytes, size_t size)
{
#ifdef __EMSCRIPTEN__
    // The browser's generator (crypto.getRandomValues), at most 256 bytes a call.
    const size_t chunk = size < 256 ? size : 256;
    return getentropy(bytes, chunk) == 0 ? static_cast<ssize_t>(chunk) : -1;
#else
    return getrandom(bytes, size, 0);
#endif
}

// Spreads one seed over the generator's four words (all-zero state is impossible).
uint64_t splitMix64(uint64_t& state)
{
    uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// Draws from the kernel's cryptographic generator in blocks, so a frame that rolls
// thousands of dice makes one system call instead of thousands.
class SystemSource {
public:
    uint64_t next()
    {
        if (used_ == kWords) refill();
        return words_[used_++];
    }

private:
    // 8 KB a refill: a busy frame draws a few hundred words.
    static constexpr size_t kWords = 1024;

    void refill()
    {
        auto* bytes = reinterpret_cast<unsigned char*>(words_);
        size_t filled = 0;
        while (filled < sizeof words_) {
            const ssize_t got = systemRandomBytes(bytes + filled, sizeof words_ - filled);
            if (got < 0) {
                if (errno == EINTR) continue;
                // Without the kernel's generator there is no honest fallback.
                log(std::string("getrandom: ") + std::strerror(errno));
                std::abort();
            }
            filled += static_cast<size_t>(got);
        }
        used_ = 0;
    }

    uint64_t words_[kWords] = {};
    size_t used_ = kWords;
};

SystemSource& systemSource()
{
    static SystemSource source;
    return source;
}
} // namespace

Random& Random::getInstance()
{
    static Random instance;
    return instance;
}

void Random::seed(uint64_t value)
{
    uint64_t mix = value;
    for (auto& word : state_)
        word = splitMix64(mix);
    seeded_ = true;
}

void Random::useSystemSource() { seeded_ = false; }

uint64_t Random::next64()
{
    if (!seeded_) return systemSource().next();
    // xoshiro256**
    const uint64_t result = rotateLeft(state_[1] * 5, 7) * 9;
    const uint64_t shifted = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= shifted;
    state_[3] = rotateLeft(state_[3], 45);
    return result;
}

uint32_t Random::uniform(uint32_t upperBound)
{
    if (upperBound == 0) return 0;
    // Lemire's multiply-and-reject: unbiased, and rarely needs a division.
    uint64_t product = (next64() >> 32) * upperBound;
    auto low = static_cast<uint32_t>(product);
    if (low < upperBound) {
        const uint32_t threshold = static_cast<uint32_t>(-upperBound) % upperBound;
        while (low < threshold) {
            product = (next64() >> 32) * upperBound;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<uint32_t>(product >> 32);
}

int Random::range(int low, int high)
{
    if (low > high) std::swap(low, high);
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(high) - low) + 1;
    const uint64_t offset = span > UINT32_MAX ? (next64() >> 32) : uniform(static_cast<uint32_t>(span));
    return static_cast<int>(static_cast<int64_t>(low) + static_cast<int64_t>(offset));
}

double Random::unit() { return static_cast<double>(next64() >> 11) * 0x1.0p-53; }

} // namespace eng
