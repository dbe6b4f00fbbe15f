#pragma once
// Instructions that act on the message label itself: the ink and size of the
// letters that follow, a pause of the reveal, and a shake of the whole label.

#include "engine/base/Geometry.h"
#include "widgets/EventBase.h"

// "[COL=name]": the ink of the following letters; unknown names give the brown
// of the talk window.
class EventColor : public EventBase {
public:
    bool init(int index, const std::string& tag);
    void exec(eng::Node* target) override;
    [[nodiscard]] const eng::Color3B& getInk() const { return ink_; }

    // The ink a colour name stands for.
    static eng::Color3B colorNamed(const std::string& name);

private:
    eng::Color3B ink_;
};

// "[SCA=n]" or "[SCA=DEF]" (1.0): the size of the following letters.
class EventScale : public EventBase {
public:
    bool init(int index, const std::string& tag);
    void exec(eng::Node* target) override;
    [[nodiscard]] float getScale() const { return scale_; }

private:
    float scale_ = 1.f;
};

// "[WAI=s]" or "[WAI=DEF]" (0): the reveal pauses for s seconds.
class EventWait : public EventBase {
public:
    bool init(int index, const std::string& tag);
    void exec(eng::Node* target) override;
    [[nodiscard]] float getSeconds() const { return seconds_; }

private:
    float seconds_ = 0.f;
};

// "[SHA=s]": the label jitters for s seconds.
class EventShake : public EventBase {
public:
    // How far the label may jump, in points, right and up.
    static constexpr float kStrength = 32.f;

    bool init(int index, const std::string& tag);
    void exec(eng::Node* target) override;
    [[nodiscard]] float getSeconds() const { return seconds_; }

private:
    float seconds_ = 0.f;
};
