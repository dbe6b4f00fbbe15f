/*
 * Loads and saves the player's sound settings as a property list with three keys, and passes them
 * to the audio engine. Loading does not fail: whatever is missing or unusable falls back to a
 * default, key by key or for the whole file.
 */
#include "engine/platform/PlayerSettings.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/io/Plist.h"
#include "engine/io/PosixFile.h"

#include <algorithm>
#include <cmath>

namespace eng::platform {

namespace {

constexpr const char* MUSIC_KEY = "music_volume";
constexpr const char* EFFECTS_KEY = "effects_volume";
constexpr const char* MUTED_KEY = "muted";
// A settings file is a few hundred bytes; anything much larger is not ours.
constexpr size_t LARGEST_FILE = 64 * 1024;

// A level of 1.7 becomes 1 and -0.2 becomes 0. The finite test comes before the clamp because
// clamp would pass NaN through.
float level(const ValueMap& map, const char* key)
{
    const auto found = map.find(key);
    if (found == map.end()) return 1.f;
    const float value = found->second.asFloat();
    return std::isfinite(value) ? std::clamp(value, 0.f, 1.f) : 1.f;
}

} // namespace

PlayerSettings PlayerSettings::load(const std::string& directory)
{
    PlayerSettings settings;
    const std::optional<std::string> text = posix_file::readWhole(directory + FILE_NAME, LARGEST_FILE);
    // Returns the defaults without a log line, unlike text that was read but does not parse.
    if (!text) return settings;
    const std::optional<ValueMap> map = plist::parseDocument(*text);
    if (!map) {
        log(directory + FILE_NAME + " cannot be read; the sound starts at full volume");
        return settings;
    }
    settings.musicVolume = level(*map, MUSIC_KEY);
    settings.effectsVolume = level(*map, EFFECTS_KEY);
    const auto muted = map->find(MUTED_KEY);
    // A missing key means not muted; the test comes first because end() must not be dereferenced.
    settings.muted = muted != map->end() && muted->second.asBool();
    return settings;
}

bool PlayerSettings::save(const std::string& directory) const
{
    // Uses the same keys as load, so a saved file reads back into the same fields.
    ValueMap map;
    map[MUSIC_KEY] = Value(static_cast<double>(musicVolume));
    map[EFFECTS_KEY] = Value(static_cast<double>(effectsVolume));
    map[MUTED_KEY] = Value(muted);
    if (posix_file::replaceAtomically(directory + FILE_NAME, plist::serialize(map))) return true;
    log("cannot write " + directory + FILE_NAME);
    return false;
}

void PlayerSettings::applyTo(AudioEngine& audio) const { audio.setPlayerLevels({musicVolume, effectsVolume, muted}); }

} // namespace eng::platform
