#pragma once
// The SDL_mixer back end: music streamed on the mixer's music channel, effects
// decoded once per file and mixed on as many channels as overlap. Music whose file
// is still on its way (LateFiles.h) starts when the file arrives, unless other
// music was asked for meanwhile; an effect on its way is skipped until it is in.

#include "engine/audio/AudioEngine.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

struct _Mix_Music;
struct Mix_Chunk;

namespace eng {

class SdlAudioEngine final : public AudioEngine {
public:
    // Opens the default sound device; null when there is none (the caller then
    // installs the silent back end).
    static std::unique_ptr<SdlAudioEngine> open();
    ~SdlAudioEngine() override;

    void playBackgroundMusic(const std::string& path, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    [[nodiscard]] bool isBackgroundMusicPlaying() const override;
    [[nodiscard]] float getBackgroundMusicVolume() const override { return musicVolume_; }
    void setBackgroundMusicVolume(float volume) override;

    EffectId playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(EffectId id) override;
    void stopAllEffects() override;
    [[nodiscard]] float getEffectsVolume() const override { return effectsVolume_; }
    void setEffectsVolume(float volume) override;

    void pauseAll() override;
    void resumeAll() override;
    void end() override;

protected:
    void playerLevelsChanged() override;

private:
    SdlAudioEngine() = default;
    void applyEffectVolumes();
    Mix_Chunk* chunkFor(const std::string& path);
    int playOnFreeChannel(Mix_Chunk* chunk, bool loop);
    void freeMusic();
    void startArrivedMusic();

    // The music asked for while its file was on its way.
    struct AwaitedMusic {
        std::string path;
        bool loop = false;
        bool paused = false;
    };

    bool open_ = false;
    _Mix_Music* music_ = nullptr;
    bool musicStarted_ = false;
    std::optional<AwaitedMusic> awaitedMusic_;
    size_t arrivalListener_ = 0;
    bool musicPausedBeforeAll_ = false;
    bool allPaused_ = false;
    float musicVolume_ = 1.f;
    float effectsVolume_ = 1.f;
    EffectId nextEffectId_ = 1;
    // Which effect each mixer channel last started; a channel whose sound ended is
    // simply reused, so a stale id never stops a newer sound.
    std::vector<EffectId> channelEffect_;
    std::vector<float> channelGain_;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
};

} // namespace eng
