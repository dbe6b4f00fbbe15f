#pragma once
// Small questions to the player through the operating system's own dialogs, and
// what the display tells about itself. Where there is no screen (a headless run,
// tests) nothing is shown and the answers say so.

#include <optional>
#include <string>

namespace eng::platform {

// Shows a modal question with two buttons and waits for the answer: true for
// `yes`, false for `no` or a closed dialog. Nothing when there is no screen.
std::optional<bool> askYesNo(const std::string& title, const std::string& text, const std::string& yes,
                             const std::string& no);

// Tells the player of a problem that stops the program, in a message box with one
// button; it may come before any window (desktop only; elsewhere nothing is shown).
void tellProblem(const std::string& title, const std::string& text);

// Pixels per point of the game's window (2 on a high-density display); 1 when
// there is no window.
float displayDensity();

} // namespace eng::platform
