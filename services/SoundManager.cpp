#include "services/SoundManager.h"

#include "engine/action/CompositeActions.h"
#include "engine/scene/ActionManager.h"
#include "services/SoundActions.h"

namespace {

eng::AudioEngine& audio() { return eng::AudioEngine::getInstance(); }

} // namespace

SoundManager* SoundManager::getInstance()
{
    // Never released: the manager lives as long as the process.
    static SoundManager* instance = [] {
        auto* manager = new SoundManager();
        manager->init();
        return manager;
    }();
    return instance;
}

void SoundManager::playBGM(const std::string& name)
{
    currentBgm_ = name;
    audio().playBackgroundMusic(kBgmFolder + name, true);
    audio().setBackgroundMusicVolume(kBgmVolume);
}

void SoundManager::changeBGM(const std::string& name, float duration)
{
    if (name.empty()) {
        // Silencing always takes the standard half second.
        stopBGM(0.5f);
        currentBgm_.clear();
        return;
    }
    if (name == currentBgm_) return;
    // Remembered before the fade ends, so the same request during the fade is ignored.
    currentBgm_ = name;
    if (!audio().isBackgroundMusicPlaying()) {
        playBGM(name);
        return;
    }
    runOnSelf(eng::Sequence::create(FadeBGM::create(duration, 0.f), StopBGM::create(), PlayBGM::create(name)));
}

void SoundManager::stopBGM() { audio().stopBackgroundMusic(); }

void SoundManager::stopBGM(float duration)
{
    runOnSelf(eng::Sequence::create(FadeBGM::create(duration, 0.f), StopBGM::create()));
}

eng::AudioEngine::EffectId SoundManager::playSE(const std::string& name)
{
    return audio().playEffect(kSeFolder + name, false, 1.f, 0.f, 1.f);
}

void SoundManager::stopSE(eng::AudioEngine::EffectId id) { audio().stopEffect(id); }

void SoundManager::setBgmVolume(float volume) { audio().setBackgroundMusicVolume(volume); }

void SoundManager::setSeVolume(float volume) { audio().setEffectsVolume(volume); }

void SoundManager::endSe() { audio().end(); }

void SoundManager::reset()
{
    getActionManager()->removeAllActionsFromTarget(this);
    currentBgm_.clear();
}

void SoundManager::runOnSelf(eng::Action* action)
{
    // Not in a scene, so never "running": hand the action over unpaused.
    getActionManager()->addAction(action, this, false);
}
