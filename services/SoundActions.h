#pragma once
// Music and effect changes as actions, so they can sit inside action sequences
// (a fade before a stop, a track that starts when a cut-in ends). Each is made by
// its static `create` and owned by reference counting like any other action.

#include "engine/action/ActionInterval.h"

#include <string>

// Slides the music volume from wherever it is when the action starts to a target.
class FadeBGM : public eng::ActionInterval {
public:
    static FadeBGM* create(float duration, float targetVolume);
    bool init(float duration, float targetVolume);

    [[nodiscard]] FadeBGM* clone() const override;
    // A fade back is still a fade to the same volume: the start is only known later.
    [[nodiscard]] FadeBGM* reverse() const override;
    void startWithTarget(eng::Node* target) override;
    void update(float t) override;

    [[nodiscard]] float getTargetVolume() const { return targetVolume_; }

private:
    float startVolume_ = 0.f;
    float targetVolume_ = 0.f;
};

// Stops the music at once.
class StopBGM : public eng::ActionInstant {
public:
    static StopBGM* create();
    bool init() { return true; }

    [[nodiscard]] StopBGM* clone() const override;
    [[nodiscard]] StopBGM* reverse() const override;
    void update(float t) override;
};

// An instant sound action that names a file of its folder.
class NamedSoundAction : public eng::ActionInstant {
public:
    bool init(const std::string& name);
    [[nodiscard]] const std::string& getName() const { return name_; }

private:
    std::string name_;
};

// Starts a track of the music folder through the sound manager.
class PlayBGM : public NamedSoundAction {
public:
    static PlayBGM* create(const std::string& name);

    [[nodiscard]] PlayBGM* clone() const override;
    [[nodiscard]] PlayBGM* reverse() const override;
    void update(float t) override;
};

// Plays an effect of the effects folder through the sound manager.
class PlaySE : public NamedSoundAction {
public:
    static PlaySE* create(const std::string& name);

    [[nodiscard]] PlaySE* clone() const override;
    [[nodiscard]] PlaySE* reverse() const override;
    void update(float t) override;
};
