#pragma once

// What the SDL hosts (the desktop window and the web page) make of SDL's pointer and
// key events: the mouse and each finger become touches of the dispatcher, and the
// keys a text field or the back key answers.

#include "engine/base/Geometry.h"
#include "engine/event/EventDispatcher.h"

#include <SDL.h>
#include <functional>
#include <unordered_map>

namespace eng::platform {

class SdlPointer {
public:
    // A window point (SDL's mouse coordinates) in design points.
    using WindowToDesign = std::function<Vec2(float x, float y)>;

    // Left-button presses, releases and drags are the touches of finger 0.
    void mouse(const SDL_Event& event, const WindowToDesign& toDesign);
    // Each SDL finger keeps one finger number from its touch down to its lift.
    void finger(const SDL_TouchFingerEvent& finger, TouchPhase phase, const Size& outputPixels);

private:
    int numberOf(SDL_FingerID id);

    std::unordered_map<SDL_FingerID, int> fingers_;
    bool mouseDown_ = false;
};

// Backspace and return for the text field being typed into.
void editTextField(const SDL_KeyboardEvent& key);
// The back key: while typing it only puts the keyboard away.
void pressBack();
// The game's own keys (digits 1 to 5, the arrows, Space, Enter, O), pressed and
// released without a modifier and not while a text field is typed into; a key held
// down presses once.
void passGameKey(const SDL_KeyboardEvent& key);

} // namespace eng::platform
