#pragma once
// Instructions that reach beyond the label: music and effects through the sound
// manager, and the talk background and area photo through their custom events.

#include "story/EventBase.h"

// "[BGM=name]": the music changes to name.mp3.
class EventBgm : public EventBase {
public:
    bool init(int index, const std::string& tag);
    void exec(eng::Node* target) override;
    [[nodiscard]] const std::string& getFile() const { return file_; }

private:
    std::string file_;
};

// "[SE=name]": the effect name.mp3 plays once.
class EventSe : public EventBase {
public:
    bool init(int index, const std::string& tag);
    void exec(eng::Node* target) override;
    [[nodiscard]] const std::string& getFile() const { return file_; }

private:
    std::string file_;
};

// "[BG=name|ON|OFF]": the talk background.
class EventBg : public EventBase {
public:
    bool init(int index, const std::string& tag);
    void exec(eng::Node* target) override;
    [[nodiscard]] const std::string& getValue() const { return value_; }

private:
    std::string value_;
};

// "[PHO=name|ON|OFF|UP|DOWN[,seconds]]": the area photo of the talk.
class EventPhoto : public EventBase {
public:
    bool init(int index, const std::string& tag);
    void exec(eng::Node* target) override;
    [[nodiscard]] const std::string& getValue() const { return value_; }

private:
    std::string value_;
};
