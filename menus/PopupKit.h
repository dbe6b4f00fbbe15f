#pragma once
// The pieces every small popup of the menus is made of: the game-font labels in the
// popup colours, the small panel, sheet-frame buttons, and the standard motions
// (the panel grows in from a tenth of its size; the popup fades out and goes).

#include "engine/base/Geometry.h"
#include "engine/scene/TextLayout.h"

#include <string>

namespace eng {
class Label;
class Node;
class Sprite;
namespace ui {
class Button;
}
} // namespace eng

namespace popup {

// The brown of popup texts and the cream of texts on the wooden rows.
inline constexpr eng::Color3B kBrown{87, 62, 28};
inline constexpr eng::Color3B kCream{238, 231, 221};
inline constexpr const char* kSmallPanel = "Images/other/popup_s.png";
inline constexpr float kPopInSeconds = 0.1f;
inline constexpr float kFadeOutSeconds = 0.1f;

// A game-font label added to `parent`; the anchor's x picks the alignment (0 left,
// 1 right, else centred). Null only when the font cannot be opened.
eng::Label* addLabel(eng::Node& parent, const std::string& text, int size, const eng::Color3B& color,
                     eng::Vec2 position, eng::Vec2 anchor = {0.5f, 0.5f});
// The small panel picture, centred at `position` in `parent`, passing its opacity
// on to what it holds; an empty sprite stands in when the picture is missing.
eng::Sprite* addSmallPanel(eng::Node& parent, eng::Vec2 position, int tag);
// A button of sheet frames (empty names leave that picture out), passing its
// opacity on to its title and decorations.
eng::ui::Button* makeFrameButton(const std::string& normal, const std::string& pressed = "",
                                 const std::string& disabled = "");
// The round close button at the panel's top-right corner.
eng::ui::Button* addCloseButton(eng::Node& panel, int tag);
// Enabled and bright together: a disabled button also looks it.
void setButtonActive(eng::ui::Button& button, bool active);
// From a tenth of its size to full size in 0.1 s.
void popIn(eng::Node& panel);
// Fades `node` out in 0.1 s and removes it from its parent.
void fadeOutAndRemove(eng::Node& node);

} // namespace popup
