#pragma once
// Instructions that reach beyond the label: music and effects through the sound
// manager, and the talk background and area photo through their custom events.
// Each keeps the text of its tag's parameter.

#include "widgets/EventBase.h"

class EventWithParameter : public EventBase {
public:
    bool init(int index, const std::string& tag);

protected:
    std::string parameter_;
};

// "[BGM=name]": the music changes to name.mp3.
class EventBgm : public EventWithParameter {
public:
    void exec(eng::Node* target) override;
    [[nodiscard]] std::string getFile() const { return parameter_ + ".mp3"; }
};

// "[SE=name]": the effect name.mp3 plays once.
class EventSe : public EventWithParameter {
public:
    void exec(eng::Node* target) override;
    [[nodiscard]] std::string getFile() const { return parameter_ + ".mp3"; }
};

// "[BG=name|ON|OFF]": the talk background.
class EventBg : public EventWithParameter {
public:
    void exec(eng::Node* target) override;
    [[nodiscard]] const std::string& getValue() const { return parameter_; }
};

// "[PHO=name|ON|OFF|UP|DOWN[,seconds]]": the area photo of the talk.
class EventPhoto : public EventWithParameter {
public:
    void exec(eng::Node* target) override;
    [[nodiscard]] const std::string& getValue() const { return parameter_; }
};
