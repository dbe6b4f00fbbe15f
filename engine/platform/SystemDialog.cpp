/*
 * Puts questions and fatal messages to the player in modal boxes, and derives the pixel density
 * from the focused window. The question and the density first check that SDL's video is running
 * and otherwise give a neutral answer, while the error box skips that check. In a browser the
 * question goes to the page.
 */
#include "engine/platform/SystemDialog.h"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace eng::platform {

namespace {

bool haveScreen() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

#ifdef __EMSCRIPTEN__
// The page's own question (its buttons are the browser's OK and cancel).
EM_JS(int, askPage, (const char* title, const char* text),
      { return window.confirm(UTF8ToString(title) + "\n\n" + UTF8ToString(text)) ? 1 : 0; });
#endif

} // namespace

std::optional<bool> askYesNo(const std::string& title, const std::string& text, const std::string& yes,
                             const std::string& no)
{
    if (!haveScreen()) return std::nullopt;
#ifdef __EMSCRIPTEN__
    (void)yes;
    (void)no;
    // The browser labels its own buttons, so the two label texts go unused here.
    return askPage(title.c_str(), text.c_str()) != 0;
#else
    enum Answer { kNo = 0, kYes = 1 };
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kNo, no.c_str()},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kYes, yes.c_str()},
    };
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION,
                                 SDL_GetKeyboardFocus(),
                                 title.c_str(),
                                 text.c_str(),
                                 SDL_arraysize(buttons),
                                 buttons,
                                 nullptr};
    int pressed = kNo;
    if (SDL_ShowMessageBox(&box, &pressed) != 0) return std::nullopt;
    // Only the yes button's id counts as yes; whatever else comes back reads as no.
    return pressed == kYes;
#endif
}

void tellProblem(const std::string& title, const std::string& text)
{
#ifdef __EMSCRIPTEN__
    (void)title;
    (void)text;
#else
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
#endif
}

float displayDensity()
{
    if (!haveScreen()) return 1.0f;
    // SDL is asked for the focused window because none is passed in; with neither keyboard nor
    // mouse focus the density falls back to 1.
    SDL_Window* window = SDL_GetKeyboardFocus();
    if (!window) window = SDL_GetMouseFocus();
    if (!window) return 1.0f;
    int points = 0, pixels = 0, unused = 0;
    SDL_GetWindowSize(window, &points, &unused);
    SDL_GetWindowSizeInPixels(window, &pixels, &unused);
    // A window 640 points wide with 1280 pixels gives 2.
    return points > 0 && pixels > 0 ? static_cast<float>(pixels) / static_cast<float>(points) : 1.0f;
}

} // namespace eng::platform
