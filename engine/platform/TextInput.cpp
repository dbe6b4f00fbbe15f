/*
 * Keeps the program's one text input, a do-nothing one until a host installs its own, so current()
 * has an object to return.
 */
#include "engine/platform/TextInput.h"

namespace eng::platform {

namespace {

class NoTextInput final : public TextInput {
public:
    void start(const Rect&) override {}
    void stop() override {}
};

std::unique_ptr<TextInput>& installed()
{
    static std::unique_ptr<TextInput> input = std::make_unique<NoTextInput>();
    return input;
}

} // namespace

TextInput& TextInput::current() { return *installed(); }

void TextInput::install(std::unique_ptr<TextInput> input)
{
    if (!input) input = std::make_unique<NoTextInput>();
    // Destroys the previous input, so references from current() end here.
    installed() = std::move(input);
}

} // namespace eng::platform
