#pragma once
// The system's text input as the text field sees it: the field asks for the
// keyboard (and the IME's candidate window near `screenRect`) while it edits.
// The desktop host installs SDL's; elsewhere nothing opens.

#include "engine/base/Geometry.h"

#include <memory>

namespace eng::platform {

class TextInput {
public:
    virtual ~TextInput() = default;

    static TextInput& current();
    // Takes ownership; null puts the do-nothing input back.
    static void install(std::unique_ptr<TextInput> input);

    // `screenRect`: the field in design points, so the IME can place its window.
    virtual void start(const Rect& screenRect) = 0;
    virtual void stop() = 0;
};

} // namespace eng::platform
