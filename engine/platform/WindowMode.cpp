/*
 * Holds the host's window switch together with the last known mode, which the game's options read
 * and change through static calls.
 */
#include "engine/platform/WindowMode.h"

#include "engine/platform/PlayerSettings.h"

namespace eng::platform {

namespace {

struct Switch {
    std::function<void(bool)> apply;
    bool fullscreen = false;
};

Switch& theSwitch()
{
    static Switch installed;
    return installed;
}

} // namespace

void WindowMode::install(std::function<void(bool fullscreen)> apply, bool fullscreen)
{
    theSwitch() = {std::move(apply), fullscreen};
}

// Also resets the mode, so isFullscreen() then answers false.
void WindowMode::uninstall() { theSwitch() = {}; }

bool WindowMode::canSwitch() { return static_cast<bool>(theSwitch().apply); }

bool WindowMode::isFullscreen() { return theSwitch().fullscreen; }

void WindowMode::setFullscreen(bool fullscreen)
{
    Switch& installed = theSwitch();
    // Without a switch neither the remembered mode nor the saved settings change.
    if (!installed.apply) return;
    installed.apply(fullscreen);
    installed.fullscreen = fullscreen;
    PlayerSettings::current().fullscreen = fullscreen;
    PlayerSettings::saveCurrent();
}

} // namespace eng::platform
