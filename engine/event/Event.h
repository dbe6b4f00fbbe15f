#pragma once
// What a listener receives: the node its listener is bound to (null for listeners
// with a fixed priority) and a way to keep the event from the listeners after it.
// Keyboard events carry a key code, custom events a name and a payload.

#include "engine/event/EventPayload.h"

#include <string>

namespace eng {

class Node;

class Event {
public:
    enum class Type { TOUCH, KEYBOARD, CUSTOM };

    explicit Event(Type type) : type_(type) {}
    virtual ~Event() = default;

    [[nodiscard]] Type getType() const { return type_; }
    [[nodiscard]] Node* getCurrentTarget() const { return currentTarget_; }
    void setCurrentTarget(Node* target) { currentTarget_ = target; }
    // The listeners after the current one do not hear this event.
    void stopPropagation() { stopped_ = true; }
    [[nodiscard]] bool isStopped() const { return stopped_; }

private:
    Type type_;
    Node* currentTarget_ = nullptr;
    bool stopped_ = false;
};

// The keys the game answers: the back key, the keys that press a button or turn a
// page, the digits of the button bar and the letter of the options screen.
enum class KeyCode {
    KEY_NONE,
    KEY_BACK,
    KEY_ESCAPE,
    KEY_ENTER,
    KEY_SPACE,
    KEY_1,
    KEY_2,
    KEY_3,
    KEY_4,
    KEY_5,
    KEY_LEFT_ARROW,
    KEY_RIGHT_ARROW,
    KEY_O,
};

class EventKeyboard : public Event {
public:
    EventKeyboard(KeyCode code, bool pressed) : Event(Type::KEYBOARD), code_(code), pressed_(pressed) {}
    [[nodiscard]] KeyCode getKeyCode() const { return code_; }
    [[nodiscard]] bool isPressed() const { return pressed_; }

private:
    KeyCode code_;
    bool pressed_;
};

class EventCustom : public Event {
public:
    EventCustom(std::string name, EventPayload payload)
        : Event(Type::CUSTOM), name_(std::move(name)), payload_(std::move(payload))
    {
    }
    [[nodiscard]] const std::string& getEventName() const { return name_; }
    [[nodiscard]] const EventPayload& getPayload() const { return payload_; }

private:
    std::string name_;
    EventPayload payload_;
};

} // namespace eng
