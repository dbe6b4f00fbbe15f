#pragma once
// What the desktop player chose for the sound, kept between runs in a small
// property list in the writable folder: the music and effect levels (0 … 1, over
// the levels the game itself sets) and the mute. Written whole and renamed into
// place, like the saves, so a crash leaves the old file or the new one.

#include <string>

namespace eng {
class AudioEngine;
}

namespace eng::platform {

struct PlayerSettings {
    static constexpr const char* FILE_NAME = "preferences.plist";

    float musicVolume = 1.f;
    float effectsVolume = 1.f;
    bool muted = false;

    // The settings in `directory` (with a trailing slash); a missing or unreadable
    // file gives the defaults, levels out of range are brought into it.
    static PlayerSettings load(const std::string& directory);
    // True when the file reached the disk.
    bool save(const std::string& directory) const;
    // Hands the levels and the mute to the audio back end.
    void applyTo(AudioEngine& audio) const;
};

} // namespace eng::platform
