#pragma once
// Small builders shared by the main screen's layers: a sprite from a frame of the
// loaded sheets and a label in the game font.

#include "engine/base/Geometry.h"
#include "engine/scene/TextLayout.h"

#include <string>

namespace eng {
class Label;
class Sprite;
} // namespace eng

namespace hud {

// The brown of the HUD's texts.
inline constexpr eng::Color3B kTextBrown{87, 62, 28};

// A sprite of the sheet frame `frameName`; an empty sprite when no loaded sheet has
// it, so a missing picture shows nothing instead of taking the screen down.
eng::Sprite* frameSprite(const std::string& frameName);
// A label in the game font; null only when the font cannot be opened.
eng::Label* makeLabel(const std::string& text, float size, const eng::Color3B& color,
                      eng::TextHAlignment alignment = eng::TextHAlignment::LEFT);

} // namespace hud
