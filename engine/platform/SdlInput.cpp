/*
 * Translates SDL mouse, finger and keyboard events into the game's touches and keys and passes
 * them to the Director's event dispatcher. The mouse's left button acts as finger 0 and real
 * fingers are numbered from 1, so both can be down at once. While a text field receives input,
 * editing keys and back go to the field and game keys are held back.
 */
#include "engine/platform/SdlInput.h"

#include "engine/scene/Director.h"
#include "engine/ui/TextInput.h"

#include <algorithm>

namespace eng::platform {

namespace {

constexpr int kMouseFinger = 0;

void touch(TouchPhase phase, int finger, Vec2 point)
{
    Director::getInstance()->getEventDispatcher()->dispatchTouch(phase, finger, point);
}

KeyCode gameKeyOf(SDL_Keycode code)
{
    switch (code) {
    case SDLK_1:
    case SDLK_KP_1: return KeyCode::KEY_1;
    case SDLK_2:
    case SDLK_KP_2: return KeyCode::KEY_2;
    case SDLK_3:
    case SDLK_KP_3: return KeyCode::KEY_3;
    case SDLK_4:
    case SDLK_KP_4: return KeyCode::KEY_4;
    case SDLK_5:
    case SDLK_KP_5: return KeyCode::KEY_5;
    case SDLK_LEFT: return KeyCode::KEY_LEFT_ARROW;
    case SDLK_RIGHT: return KeyCode::KEY_RIGHT_ARROW;
    case SDLK_SPACE: return KeyCode::KEY_SPACE;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::KEY_ENTER;
    case SDLK_o: return KeyCode::KEY_O;
    default: return KeyCode::KEY_NONE;
    }
}

} // namespace

void SdlPointer::mouse(const SDL_Event& event, const WindowToDesign& toDesign)
{
    if (event.type == SDL_MOUSEMOTION) {
        // SDL can also report a touch as mouse events under SDL_TOUCH_MOUSEID. Those are dropped,
        // as `finger` handles the touch itself and it would otherwise count twice.
        if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return;
        touch(TouchPhase::Moved, kMouseFinger,
              toDesign(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
        return;
    }
    if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
    // Whatever is not a button press counts as a release here, so only motion and button events
    // may be passed in.
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    // A release outside the window after a press inside it still ends the touch once.
    if (down == mouseDown_) return;
    mouseDown_ = down;
    touch(down ? TouchPhase::Began : TouchPhase::Ended, kMouseFinger,
          toDesign(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
}

void SdlPointer::finger(const SDL_TouchFingerEvent& finger, TouchPhase phase, const Size& outputPixels)
{
    // SDL gives finger positions as fractions of the window, so 0.5 at an output width of 1920 is
    // pixel 960 before the conversion to design points.
    const Vec2 point =
        Director::getInstance()->convertToDesign({finger.x * outputPixels.width, finger.y * outputPixels.height});
    touch(phase, numberOf(finger.fingerId), point);
    // Erased only after the dispatch, so the end of a touch carries the same number as its start.
    if (phase == TouchPhase::Ended) fingers_.erase(finger.fingerId);
}

int SdlPointer::numberOf(SDL_FingerID id)
{
    const auto found = fingers_.find(id);
    if (found != fingers_.end()) return found->second;
    // One past the highest number in use: with 1 and 2 down the next is 3, also after 1 has
    // lifted. Numbering starts at 1 again once all fingers are up.
    int next = kMouseFinger + 1;
    for (const auto& [sdlId, number] : fingers_)
        next = std::max(next, number + 1);
    fingers_[id] = next;
    return next;
}

void editTextField(const SDL_KeyboardEvent& key)
{
    ui::TextInputReceiver* field = ui::TextInput::receiver();
    // During composition these keys are left to the input method. Repeats are let through, so a
    // held Backspace goes on deleting.
    if (key.type != SDL_KEYDOWN || !field || field->isComposing()) return;
    if (key.keysym.sym == SDLK_BACKSPACE) field->deleteBackward();
    if (key.keysym.sym == SDLK_RETURN || key.keysym.sym == SDLK_KP_ENTER) field->pressReturn();
}

void passGameKey(const SDL_KeyboardEvent& key)
{
    // Repeats are dropped, so a held key reaches the game as one press and one release.
    if (key.repeat || ui::TextInput::receiver()) return;
    // Shift and the lock keys are not in the mask and do not stop a game key.
    if ((key.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) != 0) return;
    const KeyCode code = gameKeyOf(key.keysym.sym);
    if (code == KeyCode::KEY_NONE) return;
    Director::getInstance()->getEventDispatcher()->dispatchKey(code, key.type == SDL_KEYDOWN);
}

void pressBack()
{
    // While a field has the input, back only closes its keyboard and the game does not see the
    // press.
    if (ui::TextInputReceiver* field = ui::TextInput::receiver()) {
        field->closeKeyboard();
        return;
    }
    Director::getInstance()->getEventDispatcher()->dispatchBackKey();
}

} // namespace eng::platform
