/*
 * Keeps one installed system input and one attached receiver, both in function-local statics
 * created on first use. Attaching starts the input and detaching stops it.
 */
#include "engine/ui/TextInput.h"

namespace eng::ui {

namespace {

class NoTextInput final : public TextInput {
protected:
    void start(const Rect&) override {}
    void stop() override {}
};

std::unique_ptr<TextInput>& installed()
{
    static std::unique_ptr<TextInput> input = std::make_unique<NoTextInput>();
    return input;
}

TextInputReceiver*& attached()
{
    static TextInputReceiver* receiver = nullptr;
    return receiver;
}

} // namespace

TextInput& TextInput::current() { return *installed(); }

void TextInput::install(std::unique_ptr<TextInput> input)
{
    if (!input) input = std::make_unique<NoTextInput>();
    // While a field is being edited, the old input is stopped before it is destroyed and the new
    // one is started. The field's rectangle is not stored, so the new input gets an empty one.
    if (attached()) installed()->stop();
    installed() = std::move(input);
    if (attached()) installed()->start(Rect());
}

TextInputReceiver* TextInput::receiver() { return attached(); }

void TextInput::attach(TextInputReceiver* receiver, const Rect& screenRect)
{
    if (attached() == receiver) return;
    if (TextInputReceiver* previous = attached()) previous->closeKeyboard();
    // The previous receiver detached itself; make sure even if it did not.
    attached() = receiver;
    if (receiver) installed()->start(screenRect);
}

void TextInput::detach(TextInputReceiver* receiver)
{
    if (!receiver || attached() != receiver) return;
    // Cleared before `stop`, so code run from there already sees no receiver.
    attached() = nullptr;
    installed()->stop();
}

} // namespace eng::ui
