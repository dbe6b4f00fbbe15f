/*
 * Wraps sound changes as engine actions: FadeBGM drives the audio engine directly, while the
 * instant actions call SoundManager when their turn comes. Copies and reversals are rebuilt from
 * the creation arguments alone, so no running state carries over.
 */
#include "services/SoundActions.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/CreateFunc.h"
#include "services/SoundManager.h"

FadeBGM* FadeBGM::create(float duration, float targetVolume)
{
    return create_func<FadeBGM>::create(duration, targetVolume);
}

bool FadeBGM::init(float duration, float targetVolume)
{
    targetVolume_ = targetVolume;
    return initWithDuration(duration);
}

FadeBGM* FadeBGM::clone() const { return create(getDuration(), targetVolume_); }

FadeBGM* FadeBGM::reverse() const { return create(getDuration(), targetVolume_); }

void FadeBGM::startWithTarget(eng::Node* target)
{
    ActionInterval::startWithTarget(target);
    // Read at the start and not at creation, because earlier steps of a sequence may have changed
    // the volume.
    startVolume_ = eng::AudioEngine::getInstance().getBackgroundMusicVolume();
}

void FadeBGM::update(float t)
{
    // A straight blend over t from 0 to 1: from 0.5 towards 0, t = 0.25 sets 0.375. A volume set
    // elsewhere during the fade is overwritten at the next step.
    eng::AudioEngine::getInstance().setBackgroundMusicVolume(startVolume_ + (targetVolume_ - startVolume_) * t);
}

StopBGM* StopBGM::create() { return create_func<StopBGM>::create(); }

StopBGM* StopBGM::clone() const { return create(); }

StopBGM* StopBGM::reverse() const { return create(); }

// Needs the overload without a duration; the other one would queue another fade.
void StopBGM::update(float) { SoundManager::getInstance()->stopBGM(); }

bool NamedSoundAction::init(const std::string& name)
{
    name_ = name;
    return true;
}

PlayBGM* PlayBGM::create(const std::string& name) { return create_func<PlayBGM>::create(name); }

PlayBGM* PlayBGM::clone() const { return create(getName()); }

PlayBGM* PlayBGM::reverse() const { return create(getName()); }

// playBGM also sets the standard volume again, so a track started after a fade to 0 is audible.
void PlayBGM::update(float) { SoundManager::getInstance()->playBGM(getName()); }

PlaySE* PlaySE::create(const std::string& name) { return create_func<PlaySE>::create(name); }

PlaySE* PlaySE::clone() const { return create(getName()); }

PlaySE* PlaySE::reverse() const { return create(getName()); }

void PlaySE::update(float) { SoundManager::getInstance()->playSE(getName()); }
