/*
 * Builds sprites from sheet frames and coloured labels for the HUD. A missing frame yields an
 * empty sprite, while a label that cannot be made comes back null, which callers have to check.
 */
#include "widgets/HudParts.h"

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "state/GameManager.h"

namespace hud {

eng::Sprite* frameSprite(const std::string& frameName)
{
    if (eng::Sprite* sprite = eng::Sprite::createWithSpriteFrameName(frameName)) return sprite;
    return eng::Sprite::create();
}

eng::Label* makeLabel(const std::string& text, float size, const eng::Color3B& color, eng::TextHAlignment alignment)
{
    eng::Label* label = eng::Label::createWithTTF(eng::TTFConfig(GameManager::fontName(), size), text, alignment);
    if (label) label->setTextColor(eng::Color4B(color, 255));
    return label;
}

} // namespace hud
