#pragma once
// The game's audio service: one looping music channel with pause, resume and a
// volume, and overlapping one-shot effects addressed by id. Paths are relative to
// the resource root. The host installs the back end at start (SDL_mixer on the
// desktop, the silent recorder headless or when no sound device opens); until then
// a silent one answers.

#include <memory>
#include <string>

namespace eng {

class AudioEngine {
public:
    using EffectId = unsigned int;
    // Never handed out for a playing effect; returned when an effect cannot play.
    static constexpr EffectId INVALID_EFFECT = 0;

    virtual ~AudioEngine() = default;

    // The installed back end (a silent one until the host installs another).
    static AudioEngine& getInstance();
    // Takes ownership; null puts a fresh silent back end in place.
    static void install(std::unique_ptr<AudioEngine> engine);

    // Starts `path`, replacing whatever music plays; the volume stays as it was.
    virtual void playBackgroundMusic(const std::string& path, bool loop) = 0;
    virtual void stopBackgroundMusic() = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    // True while music has been started and not stopped (also while paused).
    [[nodiscard]] virtual bool isBackgroundMusicPlaying() const = 0;
    // Volumes are 0 … 1; values outside are clamped.
    [[nodiscard]] virtual float getBackgroundMusicVolume() const = 0;
    virtual void setBackgroundMusicVolume(float volume) = 0;

    // Plays `path` once (or looping) over whatever else plays. Pitch is accepted for
    // callers that pass one; pan runs from -1 (left) to 1 (right); gain scales the
    // effects volume.
    virtual EffectId playEffect(const std::string& path, bool loop = false, float pitch = 1.f, float pan = 0.f,
                                float gain = 1.f) = 0;
    virtual void stopEffect(EffectId id) = 0;
    virtual void stopAllEffects() = 0;
    [[nodiscard]] virtual float getEffectsVolume() const = 0;
    virtual void setEffectsVolume(float volume) = 0;

    // The application went to the background / came back: everything that plays is
    // held and later continues where it was.
    virtual void pauseAll() = 0;
    virtual void resumeAll() = 0;

    // Stops everything and lets go of the device; later calls play nothing.
    virtual void end() = 0;

    // The player's own levels (the desktop's volumes and mute), applied over the
    // ones the game sets: what is heard is the game's volume times the player's.
    // The getters above keep answering the game's own volumes.
    struct PlayerLevels {
        float music = 1.f;
        float effects = 1.f;
        bool muted = false;
    };
    void setPlayerLevels(const PlayerLevels& levels);
    [[nodiscard]] const PlayerLevels& getPlayerLevels() const { return playerLevels_; }

protected:
    // What the player's levels make of the game's: 0 while muted.
    [[nodiscard]] float heardMusic(float gameVolume) const;
    [[nodiscard]] float heardEffects(float gameVolume) const;
    // The player's levels changed: a back end with a device applies them now.
    virtual void playerLevelsChanged() {}

    static float clampVolume(float volume) { return volume < 0.f ? 0.f : (volume > 1.f ? 1.f : volume); }

private:
    PlayerLevels playerLevels_;
};

} // namespace eng
