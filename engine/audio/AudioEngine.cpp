/*
 * Holds the one installed audio engine and scales the game's volumes by the player's levels.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/audio/SilentAudioEngine.h"

namespace eng {

namespace {

std::unique_ptr<AudioEngine>& installed()
{
    // Built on first use, so getInstance has an engine to return even before install.
    static std::unique_ptr<AudioEngine> engine = std::make_unique<SilentAudioEngine>();
    return engine;
}

} // namespace

AudioEngine& AudioEngine::getInstance() { return *installed(); }

void AudioEngine::install(std::unique_ptr<AudioEngine> engine)
{
    if (!engine) engine = std::make_unique<SilentAudioEngine>();
    // The previous engine is destroyed here, so references from an earlier getInstance dangle; its
    // player levels go with it.
    installed() = std::move(engine);
}

void AudioEngine::setPlayerLevels(const PlayerLevels& levels)
{
    playerLevels_ = {clampVolume(levels.music), clampVolume(levels.effects), levels.muted};
    playerLevelsChanged();
}

float AudioEngine::heardMusic(float gameVolume) const
{
    return playerLevels_.muted ? 0.f : gameVolume * playerLevels_.music;
}

float AudioEngine::heardEffects(float gameVolume) const
{
    return playerLevels_.muted ? 0.f : gameVolume * playerLevels_.effects;
}

} // namespace eng
