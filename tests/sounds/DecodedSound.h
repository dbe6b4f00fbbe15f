#pragma once
// An MP3 of the built resources decoded with SDL_mixer into 16-bit stereo at 44.1 kHz,
// the way the game's effects are loaded.

#include <optional>
#include <string>
#include <vector>

namespace sounds_test {

struct DecodedSound {
    static constexpr int RATE = 44100;
    int rate = RATE;                // frames per second as the device opened
    std::vector<float> left, right; // -1 … 1

    [[nodiscard]] double seconds() const { return static_cast<double>(left.size()) / rate; }
    [[nodiscard]] double rms() const;
    [[nodiscard]] double peak() const;
};

// Opens the mixer on SDL's current audio driver (the dummy one in the tests) for as
// long as it lives.
class MixerSession {
public:
    MixerSession();
    ~MixerSession();
    MixerSession(const MixerSession&) = delete;
    MixerSession& operator=(const MixerSession&) = delete;

    [[nodiscard]] bool isOpen() const { return open_; }
    [[nodiscard]] std::string error() const { return error_; }
    // The decoded samples, or nothing when the file does not decode.
    [[nodiscard]] std::optional<DecodedSound> decode(const std::string& path) const;
    // True when the file opens as streamed music (the music channel's way in).
    [[nodiscard]] bool opensAsMusic(const std::string& path) const;

private:
    bool open_ = false;
    std::string error_;
};

} // namespace sounds_test
