/*
 * Converts between the property list on disk and PlayerSettings. load splits the parsed map into
 * typed fields and `others`; save starts from `others` and writes the typed fields back over it.
 * current holds one instance for the whole process, which loadCurrent fills and passes to the
 * audio engine and saveCurrent writes out.
 */
#include "engine/platform/PlayerSettings.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Plist.h"
#include "engine/io/PosixFile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace eng::platform {

namespace {

constexpr const char* MUSIC_KEY = "music_volume";
constexpr const char* EFFECTS_KEY = "effects_volume";
constexpr const char* MUTED_KEY = "muted";
constexpr const char* FULLSCREEN_KEY = "fullscreen";
constexpr const char* FPS_KEY = "frames_per_second";
// The rates a player may choose from.
constexpr int SLOWEST_FPS = 10;
constexpr int FASTEST_FPS = 240;
// The order matters: windowPlace and save match these keys by index to x, y, width and height.
constexpr const char* WINDOW_KEYS[] = {"window_x", "window_y", "window_width", "window_height"};
// A settings file is a few hundred bytes; anything much larger is not ours.
constexpr size_t LARGEST_FILE = 64 * 1024;

// A missing key means full level. 1.7 becomes 1 and -0.2 becomes 0; NaN needs the isfinite test
// because clamp would let it through.
float level(const ValueMap& map, const char* key)
{
    const auto found = map.find(key);
    if (found == map.end()) return 1.f;
    const float value = found->second.asFloat();
    return std::isfinite(value) ? std::clamp(value, 0.f, 1.f) : 1.f;
}

bool flag(const ValueMap& map, const char* key)
{
    const auto found = map.find(key);
    return found != map.end() && found->second.asBool();
}

// Moves an unreadable file out of the way (to the first free ".corrupt" name), so
// the next save does not overwrite what the player may want to look at.
std::string setAside(const std::string& path)
{
    std::string aside = path + ".corrupt";
    // Tries ".corrupt", then ".corrupt-1", ".corrupt-2" and so on, stopping at ".corrupt-99" at
    // the latest.
    for (int n = 1; posix_file::entryExists(aside) && n < 100; ++n)
        aside = path + ".corrupt-" + std::to_string(n);
    // An empty result tells the caller that the file could not be moved.
    if (std::rename(path.c_str(), aside.c_str()) != 0) return {};
    return aside;
}

// All four numbers, or nothing.
std::optional<WindowPlace> windowPlace(const ValueMap& map)
{
    int numbers[4] = {};
    for (int i = 0; i < 4; ++i) {
        const auto found = map.find(WINDOW_KEYS[i]);
        if (found == map.end() || found->second.getType() != Value::Type::INTEGER) return std::nullopt;
        numbers[i] = found->second.asInt();
    }
    return WindowPlace{numbers[0], numbers[1], numbers[2], numbers[3]};
}

} // namespace

PlayerSettings PlayerSettings::load(const std::string& directory)
{
    PlayerSettings settings;
    const std::string path = directory + FILE_NAME;
    // Checked before reading, because a missing file is an ordinary first run and must not reach
    // the set-aside branch below.
    if (!posix_file::entryExists(path)) return settings;
    const std::optional<std::string> text = posix_file::readWhole(path, LARGEST_FILE);
    // A failed read and a failed parse both leave the map unset, so one branch handles both.
    const std::optional<ValueMap> map = text ? plist::parseDocument(*text) : std::nullopt;
    if (!map) {
        settings.setAsidePath = setAside(path);
        log(path + " cannot be read; it is kept as " + settings.setAsidePath + " and the settings start afresh");
        return settings;
    }
    settings.others = *map;
    // A rate of 500 becomes 240 and 5 becomes 10. An entry that is not an integer leaves the rate
    // unset, and since its key is erased below, the next save drops it.
    if (const auto fps = map->find(FPS_KEY); fps != map->end() && fps->second.getType() == Value::Type::INTEGER)
        settings.framesPerSecond = std::clamp(fps->second.asInt(), SLOWEST_FPS, FASTEST_FPS);
    // Without this, an old rate left in `others` would be written again after the player had gone
    // back to the automatic one.
    for (const char* known : {MUSIC_KEY, EFFECTS_KEY, MUTED_KEY, FULLSCREEN_KEY, FPS_KEY})
        settings.others.erase(known);
    // A place is taken only whole; stray parts of one stay as they were read.
    settings.window = windowPlace(*map);
    if (settings.window)
        for (const char* known : WINDOW_KEYS)
            settings.others.erase(known);
    settings.musicVolume = level(*map, MUSIC_KEY);
    settings.effectsVolume = level(*map, EFFECTS_KEY);
    settings.muted = flag(*map, MUTED_KEY);
    settings.fullscreen = flag(*map, FULLSCREEN_KEY);
    return settings;
}

bool PlayerSettings::save(const std::string& directory) const
{
    // The typed fields go in after `others`, so they win if setFlag was given one of their keys.
    ValueMap map = others;
    map[MUSIC_KEY] = Value(static_cast<double>(musicVolume));
    map[EFFECTS_KEY] = Value(static_cast<double>(effectsVolume));
    map[MUTED_KEY] = Value(muted);
    map[FULLSCREEN_KEY] = Value(fullscreen);
    // An unset rate is left out of the file, which load reads back as unset.
    if (framesPerSecond) map[FPS_KEY] = Value(*framesPerSecond);
    if (window) {
        const int numbers[4] = {window->x, window->y, window->width, window->height};
        for (int i = 0; i < 4; ++i)
            map[WINDOW_KEYS[i]] = Value(numbers[i]);
    }
    if (posix_file::replaceAtomically(directory + FILE_NAME, plist::serialize(map))) return true;
    log("cannot write " + directory + FILE_NAME);
    return false;
}

void PlayerSettings::applyTo(AudioEngine& audio) const { audio.setPlayerLevels({musicVolume, effectsVolume, muted}); }

// Only a real boolean counts: an integer 1 under the key still gives `absent`. Keys that load
// moves into typed fields, such as the mute, are not found here.
bool PlayerSettings::getFlag(const std::string& key, bool absent) const
{
    const auto found = others.find(key);
    if (found == others.end() || found->second.getType() != Value::Type::BOOLEAN) return absent;
    return found->second.asBool();
}

// Built with the defaults on the first call, so it can be used before loadCurrent has run.
PlayerSettings& PlayerSettings::current()
{
    static PlayerSettings settings;
    return settings;
}

// Assigns into the existing object, so references from current() stay valid, but changes not yet
// saved are lost. The audio back end must be installed first, or it will not be the one that gets
// the levels.
void PlayerSettings::loadCurrent(const std::string& directory)
{
    current() = load(directory);
    current().applyTo(AudioEngine::getInstance());
}

// The folder comes from FileUtils, not from the last loadCurrent; both must name the same one for
// the settings to come back.
bool PlayerSettings::saveCurrent() { return current().save(FileUtils::getInstance().getWritablePath()); }

} // namespace eng::platform
