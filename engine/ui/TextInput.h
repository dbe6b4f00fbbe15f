#pragma once
// The system's text input as the widgets see it. A field that starts editing
// attaches itself as the receiver; the host then sends it what the keyboard and
// the IME produce, and opens the system's text input (with the IME's window near
// the field). One receiver at a time. The desktop host installs SDL's input;
// elsewhere nothing opens, and typing comes from the script.

#include "engine/base/Geometry.h"

#include <memory>
#include <string>

namespace eng::ui {

class TextInputReceiver {
public:
    virtual ~TextInputReceiver() = default;
    // Committed text.
    virtual void insertText(const std::string& text) = 0;
    // The IME's text under composition (empty when it ends).
    virtual void setComposition(const std::string& text) = 0;
    [[nodiscard]] virtual bool isComposing() const = 0;
    virtual void deleteBackward() = 0;
    virtual void pressReturn() = 0;
    // Editing ends (the receiver detaches itself).
    virtual void closeKeyboard() = 0;
};

class TextInput {
public:
    virtual ~TextInput() = default;

    static TextInput& current();
    // Takes ownership; null puts the do-nothing input back.
    static void install(std::unique_ptr<TextInput> input);

    // The receiver being edited, or null.
    static TextInputReceiver* receiver();
    // `screenRect` in design points. A previous receiver is closed first.
    static void attach(TextInputReceiver* receiver, const Rect& screenRect);
    // Only the current receiver detaches; anything else is ignored.
    static void detach(TextInputReceiver* receiver);

protected:
    virtual void start(const Rect& screenRect) = 0;
    virtual void stop() = 0;
};

} // namespace eng::ui
