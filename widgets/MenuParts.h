#pragma once
// Small builders shared by the menus and popups: labels in the game font placed by
// the side they are aligned to, buttons from the loaded sheets, the popup close
// button and the grow-in of a popup window.

#include "engine/base/Geometry.h"

#include <string>

namespace eng {
class Label;
class Node;
class Sprite;
} // namespace eng
namespace eng::ui {
class Button;
}

namespace menu {

// The brown of popup texts and the cream of texts on the menu rows.
inline constexpr eng::Color3B kBrown{87, 62, 28};
inline constexpr eng::Color3B kCream{238, 231, 221};

// Left: anchored at its left middle; right: right-aligned at its right middle;
// centre: centred on the point.
enum class Align { LEFT, RIGHT, CENTER };

// A label in the game font added to `parent`; null only when the font cannot be opened.
eng::Label* addLabel(eng::Node& parent, const std::string& text, float size, const eng::Color3B& color,
                     eng::Vec2 position, Align align = Align::LEFT, int tag = -1);

// Shrinks `label` evenly when it is wider than `maxWidth`, so a long text stays
// inside its plate on one line.
void fitWidth(eng::Label* label, float maxWidth);

// A button of frames of the loaded sheets (empty names leave that picture out); it
// passes its opacity on to its pictures and title, so it fades with its popup.
eng::ui::Button* sheetButton(const std::string& normal, const std::string& pressed = "",
                             const std::string& disabled = "");
// Adds a title in the game font to `button`.
// Washes a button grey: the answer that ends or replaces something is the quiet one,
// so the way back stands out.
void makeQuiet(eng::ui::Button& button);
void setButtonTitle(eng::ui::Button& button, const std::string& title, float size,
                    const eng::Color3B& color = eng::Color3B::WHITE);

// The "popup_close.png" button at the top right corner of a popup window.
eng::ui::Button* addCloseButton(eng::Node& window);

// A popup window's entrance: from a tenth of its size to the size it was given
// (full size, or smaller where a talk's band leaves less room) in 0.1 s.
inline constexpr float kGrowInSeconds = 0.1f;
void growIn(eng::Node& window);

// Enabled and bright together: a disabled button also looks it.
void setButtonActive(eng::ui::Button& button, bool active);
// A popup's exit: fades `node` out in 0.1 s and removes it from its parent.
void fadeOutAndRemove(eng::Node& node);

// printf-style text with one integer, for "Lv%3d" and frame names.
std::string formatInt(const char* format, int value);

} // namespace menu
