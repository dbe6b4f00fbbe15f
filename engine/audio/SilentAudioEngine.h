#pragma once
// An audio back end without a device: it keeps what would be playing and a history
// of what was started, so tests and headless runs can check the music and effects.

#include "engine/audio/AudioEngine.h"

#include <optional>
#include <string>
#include <vector>

namespace eng {

class SilentAudioEngine final : public AudioEngine {
public:
    struct Effect {
        EffectId id = INVALID_EFFECT;
        std::string path;
        bool loop = false;
        float pitch = 1.f;
        float pan = 0.f;
        float gain = 1.f;
        bool stopped = false;
    };

    void playBackgroundMusic(const std::string& path, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    [[nodiscard]] bool isBackgroundMusicPlaying() const override { return musicPlaying_; }
    [[nodiscard]] float getBackgroundMusicVolume() const override { return musicVolume_; }
    void setBackgroundMusicVolume(float volume) override { musicVolume_ = clampVolume(volume); }

    EffectId playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(EffectId id) override;
    void stopAllEffects() override;
    [[nodiscard]] float getEffectsVolume() const override { return effectsVolume_; }
    void setEffectsVolume(float volume) override { effectsVolume_ = clampVolume(volume); }

    void pauseAll() override;
    void resumeAll() override;
    void end() override;

    // The music last started (empty when stopped), and whether it loops.
    [[nodiscard]] const std::string& currentMusic() const { return currentMusic_; }
    [[nodiscard]] bool isMusicLooping() const { return musicLoop_; }
    [[nodiscard]] bool isMusicPaused() const { return musicPaused_; }
    // Every music path started, oldest first (the newest few thousand).
    [[nodiscard]] const std::vector<std::string>& musicHistory() const { return musicHistory_; }
    // Every effect started, oldest first; stopped ones stay with `stopped` set. Of
    // a long run, the newest few thousand are kept, and every loop still playing.
    [[nodiscard]] const std::vector<Effect>& effects() const { return effects_; }
    [[nodiscard]] std::optional<Effect> findEffect(EffectId id) const;
    [[nodiscard]] bool isAllPaused() const { return allPaused_; }
    [[nodiscard]] bool hasEnded() const { return ended_; }

private:
    std::string currentMusic_;
    bool musicLoop_ = false;
    bool musicPlaying_ = false;
    bool musicPaused_ = false;
    float musicVolume_ = 1.f;
    float effectsVolume_ = 1.f;
    bool allPaused_ = false;
    bool musicPausedBeforeAll_ = false;
    bool ended_ = false;
    EffectId nextEffectId_ = 1;
    std::vector<std::string> musicHistory_;
    std::vector<Effect> effects_;
};

} // namespace eng
