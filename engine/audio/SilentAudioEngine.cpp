#include "engine/audio/SilentAudioEngine.h"

#include <algorithm>

namespace eng {

namespace {

// A run of hours (a headless soak) plays effects by the hundred thousand: the
// records keep the newest few thousand, trimmed in batches so a start stays cheap.
constexpr size_t kKeptRecords = 4096;

// Drops the oldest records beyond the newest kKeptRecords, except those `stillNeeded` keeps.
template <class T, class Keep> void trimOldest(std::vector<T>& records, Keep stillNeeded)
{
    if (records.size() <= 2 * kKeptRecords) return;
    const auto oldEnd = records.end() - static_cast<long>(kKeptRecords);
    const auto kept = std::stable_partition(records.begin(), oldEnd, stillNeeded);
    records.erase(kept, oldEnd);
}

} // namespace

void SilentAudioEngine::playBackgroundMusic(const std::string& path, bool loop)
{
    if (ended_) return;
    currentMusic_ = path;
    musicLoop_ = loop;
    musicPlaying_ = true;
    musicPaused_ = false;
    musicHistory_.push_back(path);
    trimOldest(musicHistory_, [](const std::string&) { return false; });
}

void SilentAudioEngine::stopBackgroundMusic()
{
    currentMusic_.clear();
    musicPlaying_ = false;
    musicPaused_ = false;
}

void SilentAudioEngine::pauseBackgroundMusic()
{
    if (musicPlaying_) musicPaused_ = true;
}

void SilentAudioEngine::resumeBackgroundMusic() { musicPaused_ = false; }

AudioEngine::EffectId SilentAudioEngine::playEffect(const std::string& path, bool loop, float pitch, float pan,
                                                    float gain)
{
    if (ended_) return INVALID_EFFECT;
    const EffectId id = nextEffectId_++;
    effects_.push_back({id, path, loop, pitch, std::clamp(pan, -1.f, 1.f), clampVolume(gain), false});
    // A loop still playing stays findable however old it is.
    trimOldest(effects_, [](const Effect& effect) { return effect.loop && !effect.stopped; });
    return id;
}

void SilentAudioEngine::stopEffect(EffectId id)
{
    for (Effect& effect : effects_) {
        if (effect.id == id) effect.stopped = true;
    }
}

void SilentAudioEngine::stopAllEffects()
{
    for (Effect& effect : effects_)
        effect.stopped = true;
}

std::optional<SilentAudioEngine::Effect> SilentAudioEngine::findEffect(EffectId id) const
{
    const auto found = std::find_if(effects_.begin(), effects_.end(), [id](const Effect& e) { return e.id == id; });
    if (found == effects_.end()) return std::nullopt;
    // Returns a copy, so a later stop does not show in a result fetched earlier.
    return *found;
}

void SilentAudioEngine::pauseAll()
{
    // A second pauseAll() would save the pause made by the first, and resumeAll() would then leave
    // the music paused.
    if (allPaused_) return;
    allPaused_ = true;
    musicPausedBeforeAll_ = musicPaused_;
    pauseBackgroundMusic();
}

void SilentAudioEngine::resumeAll()
{
    if (!allPaused_) return;
    allPaused_ = false;
    // Music the game itself had paused stays paused.
    if (!musicPausedBeforeAll_) resumeBackgroundMusic();
}

void SilentAudioEngine::end()
{
    stopBackgroundMusic();
    stopAllEffects();
    ended_ = true;
}

} // namespace eng
