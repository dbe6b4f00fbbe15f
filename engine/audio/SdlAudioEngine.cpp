/*
 * Plays music and effects through the mixer's function table, which `open` fetches before it makes
 * an engine. Two vectors indexed by mixer channel tie each sound to its effect id and gain, and
 * they grow together. Volumes sent to the mixer pass through the player's levels first, while the
 * stored fields keep the game's own values. A file still on its way turns music into a remembered
 * request and makes an effect return INVALID_EFFECT.
 */
#include "engine/audio/SdlAudioEngine.h"

#include "engine/audio/MixerLibrary.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/LateFiles.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>

namespace eng {

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int OUTPUT_CHANNELS = 2;
constexpr int CHUNK_BYTES = 2048;
constexpr int INITIAL_MIX_CHANNELS = 16;

// Scales 0 to 1 onto the mixer's integer range, rounded to the nearest step: with a maximum of
// 128, 0.5 gives 64.
int mixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

// Set by the first device opened; every engine that exists has one.
const MixerLibrary* mix = nullptr;

std::string resolve(const std::string& path) { return FileUtils::getInstance().fullPathForFilename(path); }

} // namespace

std::unique_ptr<SdlAudioEngine> SdlAudioEngine::open()
{
    mix = mixerLibrary();
    if (!mix) return nullptr;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log(std::string("audio: no audio subsystem: ") + SDL_GetError());
        return nullptr;
    }
    mix->Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (mix->OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, OUTPUT_CHANNELS, CHUNK_BYTES) != 0) {
        log(std::string("audio: no sound device: ") + SDL_GetError());
        // Undoes the two set-up steps above in reverse order, since no engine exists yet whose
        // `end` would do it.
        mix->Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlAudioEngine> engine(new SdlAudioEngine());
    engine->open_ = true;
    const int channels = mix->AllocateChannels(INITIAL_MIX_CHANNELS);
    engine->channelEffect_.assign(static_cast<size_t>(channels), INVALID_EFFECT);
    engine->channelGain_.assign(static_cast<size_t>(channels), 1.f);
    mix->VolumeMusic(mixerVolume(engine->heardMusic(engine->musicVolume_)));
    return engine;
}

SdlAudioEngine::~SdlAudioEngine() { end(); }

void SdlAudioEngine::freeMusic()
{
    if (!music_) return;
    mix->HaltMusic();
    mix->FreeMusic(music_);
    music_ = nullptr;
}

void SdlAudioEngine::playBackgroundMusic(const std::string& path, bool loop)
{
    if (!open_) return;
    freeMusic();
    // Cleared before anything can fail, so an early return leaves no old track marked as started
    // and no older request waiting to replace this one.
    musicStarted_ = false;
    awaitedMusic_.reset();
    const std::string fullPath = resolve(path);
    if (LateFiles::getInstance().isAwaited(fullPath)) {
        awaitedMusic_ = AwaitedMusic{path, loop, false};
        // One listener serves all later requests; it captures `this`, so `end` has to remove it
        // before the engine goes away.
        if (!arrivalListener_)
            arrivalListener_ = LateFiles::getInstance().addArrivalListener([this] { startArrivedMusic(); });
        return;
    }
    music_ = mix->LoadMUS(fullPath.c_str());
    if (!music_) {
        logOnce(fullPath, "audio: cannot load music " + fullPath + ": " + SDL_GetError());
        return;
    }
    // The count here is of plays, so 1 means once; for the effect channels below it is of repeats,
    // so once is 0.
    if (mix->PlayMusic(music_, loop ? -1 : 1) != 0) {
        log(std::string("audio: cannot play music: ") + SDL_GetError());
        return;
    }
    mix->VolumeMusic(mixerVolume(heardMusic(musicVolume_)));
    musicStarted_ = true;
    // Started while the application is in the background: hold it until it returns.
    if (allPaused_) mix->PauseMusic();
}

void SdlAudioEngine::startArrivedMusic()
{
    if (!awaitedMusic_) return;
    // A copy, because `playBackgroundMusic` resets `awaitedMusic_` while the path is still in use.
    // If this file is still on its way, that call stores the request afresh with `paused` false,
    // and the pause below sets the flag again.
    const AwaitedMusic music = *awaitedMusic_;
    playBackgroundMusic(music.path, music.loop);
    if (music.paused) pauseBackgroundMusic();
}

void SdlAudioEngine::stopBackgroundMusic()
{
    if (!open_) return;
    freeMusic();
    musicStarted_ = false;
    awaitedMusic_.reset();
}

void SdlAudioEngine::pauseBackgroundMusic()
{
    if (awaitedMusic_) awaitedMusic_->paused = true;
    if (open_ && musicStarted_) mix->PauseMusic();
}

void SdlAudioEngine::resumeBackgroundMusic()
{
    if (awaitedMusic_) awaitedMusic_->paused = false;
    if (open_ && musicStarted_ && !allPaused_) mix->ResumeMusic();
}

bool SdlAudioEngine::isBackgroundMusicPlaying() const
{
    // A track that was not looped ends by itself.
    return open_ && musicStarted_ && (mix->PlayingMusic() != 0);
}

void SdlAudioEngine::setBackgroundMusicVolume(float volume)
{
    musicVolume_ = clampVolume(volume);
    if (open_) mix->VolumeMusic(mixerVolume(heardMusic(musicVolume_)));
}

// The chunk returned stays owned by `chunks_` until `end`; nothing is evicted earlier, so a
// channel's sound is not freed while it plays.
Mix_Chunk* SdlAudioEngine::chunkFor(const std::string& path)
{
    const auto cached = chunks_.find(path);
    if (cached != chunks_.end()) return cached->second;
    const std::string fullPath = resolve(path);
    // An effect still on its way is skipped, and read once it is in.
    if (LateFiles::getInstance().isAwaited(fullPath)) return nullptr;
    Mix_Chunk* chunk = mix->LoadWAV(fullPath.c_str());
    if (!chunk) logOnce(fullPath, "audio: cannot load effect " + fullPath + ": " + SDL_GetError());
    // A file that failed stays remembered as missing, so it is not read again.
    chunks_.emplace(path, chunk);
    return chunk;
}

int SdlAudioEngine::playOnFreeChannel(Mix_Chunk* chunk, bool loop)
{
    int channel = mix->PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel >= 0) return channel;
    // Every channel is busy: double them and try once more.
    const int channels = mix->AllocateChannels(static_cast<int>(channelEffect_.size()) * 2);
    channelEffect_.resize(static_cast<size_t>(channels), INVALID_EFFECT);
    channelGain_.resize(static_cast<size_t>(channels), 1.f);
    return mix->PlayChannel(-1, chunk, loop ? -1 : 0);
}

AudioEngine::EffectId SdlAudioEngine::playEffect(const std::string& path, bool loop, float /*pitch*/, float pan,
                                                 float gain)
{
    if (!open_) return INVALID_EFFECT;
    Mix_Chunk* chunk = chunkFor(path);
    if (!chunk) return INVALID_EFFECT;
    const int channel = playOnFreeChannel(chunk, loop);
    if (channel < 0 || static_cast<size_t>(channel) >= channelEffect_.size()) return INVALID_EFFECT;

    const auto index = static_cast<size_t>(channel);
    // The gain is kept per channel so that a later volume change can start from it: gain 0.5 at
    // effects volume 0.8 gives 0.4 before the player's levels.
    channelGain_[index] = clampVolume(gain);
    mix->Volume(channel, mixerVolume(heardEffects(channelGain_[index] * effectsVolume_)));
    const float clampedPan = std::clamp(pan, -1.f, 1.f);
    // Panning only quietens the far side: at pan 0.5 the left is 255 times 0.5, rounded to 128,
    // and the right stays 255; at 0 both are 255.
    const auto left = static_cast<Uint8>(std::lround(255.f * std::min(1.f, 1.f - clampedPan)));
    const auto right = static_cast<Uint8>(std::lround(255.f * std::min(1.f, 1.f + clampedPan)));
    mix->SetPanning(channel, left, right);
    if (allPaused_) mix->Pause(channel);

    const EffectId id = nextEffectId_++;
    // When the counter wraps round to 0 it skips to 1, as 0 is the value for no effect.
    if (nextEffectId_ == INVALID_EFFECT) nextEffectId_ = 1;
    channelEffect_[index] = id;
    return id;
}

void SdlAudioEngine::stopEffect(EffectId id)
{
    // Unused slots hold INVALID_EFFECT, so letting that id through would match them and halt their
    // channels.
    if (!open_ || id == INVALID_EFFECT) return;
    for (size_t channel = 0; channel < channelEffect_.size(); ++channel) {
        if (channelEffect_[channel] != id) continue;
        mix->HaltChannel(static_cast<int>(channel));
        channelEffect_[channel] = INVALID_EFFECT;
    }
}

void SdlAudioEngine::stopAllEffects()
{
    if (!open_) return;
    mix->HaltChannel(-1);
    std::fill(channelEffect_.begin(), channelEffect_.end(), INVALID_EFFECT);
}

void SdlAudioEngine::setEffectsVolume(float volume)
{
    effectsVolume_ = clampVolume(volume);
    applyEffectVolumes();
}

void SdlAudioEngine::applyEffectVolumes()
{
    if (!open_) return;
    for (size_t channel = 0; channel < channelGain_.size(); ++channel) {
        mix->Volume(static_cast<int>(channel), mixerVolume(heardEffects(channelGain_[channel] * effectsVolume_)));
    }
}

void SdlAudioEngine::playerLevelsChanged()
{
    if (open_) mix->VolumeMusic(mixerVolume(heardMusic(musicVolume_)));
    applyEffectVolumes();
}

void SdlAudioEngine::pauseAll()
{
    // A second call must stop here: it would find the music paused by the first and record that as
    // the game's own pause, leaving it silent after `resumeAll`.
    if (!open_ || allPaused_) return;
    allPaused_ = true;
    musicPausedBeforeAll_ = mix->PausedMusic() != 0;
    mix->PauseMusic();
    mix->Pause(-1);
}

void SdlAudioEngine::resumeAll()
{
    if (!open_ || !allPaused_) return;
    allPaused_ = false;
    // Music the game itself had paused stays paused.
    if (!musicPausedBeforeAll_) mix->ResumeMusic();
    mix->Resume(-1);
}

void SdlAudioEngine::end()
{
    if (arrivalListener_) LateFiles::getInstance().removeArrivalListener(arrivalListener_);
    arrivalListener_ = 0;
    awaitedMusic_.reset();
    if (!open_) return;
    // Sounds stop before their chunks are freed, and both come before the device closes. Clearing
    // `open_` at the end makes a second call, such as the destructor's after an explicit `end`,
    // return at the check above.
    mix->HaltChannel(-1);
    freeMusic();
    for (auto& [path, chunk] : chunks_) {
        if (chunk) mix->FreeChunk(chunk);
    }
    chunks_.clear();
    mix->CloseAudio();
    mix->Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

} // namespace eng
