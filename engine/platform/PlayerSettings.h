#pragma once
// What the player chose, kept between runs in a small property list in the writable
// folder: the music and effect levels (0 … 1, over the levels the game itself sets),
// the mute, the fullscreen window, where the window stood, and the game's own choices under keys of its own
// (`getFlag` / `setFlag`). Keys this program does not know are kept as read, so the
// settings of a newer program survive an older one. Written whole and renamed into
// place, like the saves, so a crash leaves the old file or the new one.

#include "engine/base/Value.h"
#include "engine/platform/WindowPlace.h"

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
    bool fullscreen = false;
    // The desktop window's drawing rate the player chose; none: the automatic one.
    std::optional<int> framesPerSecond;
    // The window's place when not fullscreen, as the game last ended.
    std::optional<WindowPlace> window;
    // Every other entry of the file, the game's own and those of newer programs.
    ValueMap others;
    // The file stood there but could not be read: it was moved aside to this path
    // (empty otherwise), and the defaults are used.
    std::string setAsidePath;

    // The settings in `directory` (with a trailing slash); a missing file gives the
    // defaults, levels out of range are brought into it.
    static PlayerSettings load(const std::string& directory);
    // True when the file reached the disk.
    bool save(const std::string& directory) const;
    // Hands the levels and the mute to the audio back end.
    void applyTo(AudioEngine& audio) const;

    // One of the game's own yes-or-no choices; `absent` when the file has none.
    [[nodiscard]] bool getFlag(const std::string& key, bool absent) const;
    void setFlag(const std::string& key, bool value) { others[key] = Value(value); }

    // The settings of this run, read by the host before the game starts (from the
    // writable folder), changed by the desktop's keys and the game's options.
    static PlayerSettings& current();
    // Reads the current settings from `directory` and hands their levels to the
    // installed audio back end.
    static void loadCurrent(const std::string& directory);
    // Writes the current settings to the writable folder; true when they reached it.
    static bool saveCurrent();
};

} // namespace eng::platform
