#pragma once
// The one place the game starts music and effects. Music comes from "Sounds/bgm/",
// effects from "Sounds/se/". The manager remembers the track last asked for, so
// asking again for the music that plays never restarts it, and it cross-fades
// between tracks with its own sound actions.
//
// A node only so that actions can run on it: it is never added to a scene, and its
// actions go to the director's action manager directly. Created on first use and
// kept for the life of the process.

#include "engine/audio/AudioEngine.h"
#include "engine/scene/Node.h"

#include <string>

class SoundManager : public eng::Node {
public:
    static constexpr const char* kBgmFolder = "Sounds/bgm/";
    static constexpr const char* kSeFolder = "Sounds/se/";
    // The volume every track starts at.
    static constexpr float kBgmVolume = 0.5f;

    static SoundManager* getInstance();

    // Starts `name` looping (replacing any music) at the standard volume.
    void playBGM(const std::string& name);
    // Fades the music that plays out over `duration` and starts `name`; the same
    // name as the current music does nothing; an empty name fades to silence.
    void changeBGM(const std::string& name, float duration = 0.5f);
    void stopBGM();
    // Fades out over `duration`, then stops.
    void stopBGM(float duration);

    eng::AudioEngine::EffectId playSE(const std::string& name);
    // The sounds of buttons that open or proceed, and of those that close or refuse.
    eng::AudioEngine::EffectId playOpen() { return playSE("se_btn_open.mp3"); }
    eng::AudioEngine::EffectId playClose() { return playSE("se_btn_close.mp3"); }
    void stopSE(eng::AudioEngine::EffectId id);

    void setBgmVolume(float volume);
    void setSeVolume(float volume);

    // Files are opened when they first play; nothing to load ahead.
    void preload() {}
    // Shuts the audio service down.
    void endSe();

    // The file name (without folder) of the music last asked for; empty when silenced.
    [[nodiscard]] const std::string& getCurrentBGM() const { return currentBgm_; }
    // Forgets the current music and drops pending fades (tests and a fresh start).
    void reset();

private:
    void runOnSelf(eng::Action* action);

    std::string currentBgm_;
};
