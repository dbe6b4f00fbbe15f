/*
 * Builds and styles the labels and buttons of menus and popups, and runs the entrance and exit of
 * their windows. Labels and close buttons are added to the node passed in, while a sheet button is
 * returned without a parent for the caller to add. The window helpers work on the node's current
 * scale and size, so those have to be set first.
 */
#include "widgets/MenuParts.h"

#include "engine/action/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "state/GameManager.h"

#include <cstdio>

namespace menu {

eng::Label* addLabel(eng::Node& parent, const std::string& text, float size, const eng::Color3B& color,
                     eng::Vec2 position, Align align, int tag)
{
    const eng::TextHAlignment alignment = align == Align::LEFT    ? eng::TextHAlignment::LEFT
                                          : align == Align::RIGHT ? eng::TextHAlignment::RIGHT
                                                                  : eng::TextHAlignment::CENTER;
    eng::Label* label = eng::Label::createWithTTF(eng::TTFConfig(GameManager::fontName(), size), text, alignment);
    if (!label) return nullptr;
    label->setTextColor(eng::Color4B(color, 255));
    // The anchor matches the text alignment, so `position` marks the left edge, the right edge or
    // the centre.
    const float anchorX = align == Align::LEFT ? 0.f : align == Align::RIGHT ? 1.f : 0.5f;
    label->setAnchorPoint({anchorX, 0.5f});
    label->setPosition(position);
    parent.addChild(label, 0, tag);
    return label;
}

void fitWidth(eng::Label* label, float maxWidth)
{
    if (!label) return;
    const float width = label->getContentSize().width;
    // The content size leaves the label's own scale out, so repeated calls do not shrink it
    // further: 300 wide with a limit of 240 gives 0.8 each time.
    if (width > maxWidth && width > 0.f) label->setScale(maxWidth / width);
}

void makeQuiet(eng::ui::Button& button)
{
    // Without the cascade the grey would stay on the button node and not reach its pictures.
    button.setCascadeColorEnabled(true);
    button.setColor({150, 150, 150});
}

eng::ui::Button* sheetButton(const std::string& normal, const std::string& pressed, const std::string& disabled)
{
    auto* button = eng::ui::Button::create(normal, pressed, disabled, eng::ui::TextureResType::PLIST);
    button->setCascadeOpacityEnabled(true);
    return button;
}

void setButtonTitle(eng::ui::Button& button, const std::string& title, float size, const eng::Color3B& color)
{
    button.setTitleFontName(GameManager::fontName());
    button.setTitleFontSize(size);
    button.setTitleColor(color);
    button.setTitleText(title);
    // A title of two lines (an action and its price) centres each line.
    if (eng::Label* label = button.getTitleLabel()) label->setHorizontalAlignment(eng::TextHAlignment::CENTER);
}

eng::ui::Button* addCloseButton(eng::Node& window)
{
    eng::ui::Button* button = sheetButton("popup_close.png");
    button->setClosesOnBack(true);
    const eng::Size size = window.getContentSize();
    // A window of 600 by 800 gets the button at (570, 788); a size changed later does not move it.
    button->setPosition(size.width - 30.f, size.height - 12.f);
    window.addChild(button);
    return button;
}

void growIn(eng::Node& window)
{
    // Read before shrinking, as it is the target of the growth: a window placed at 0.8 starts at
    // 0.08.
    const float placed = window.getScale();
    window.setScale(0.1f * placed);
    window.runAction(eng::ScaleTo::create(kGrowInSeconds, placed));
}

void setButtonActive(eng::ui::Button& button, bool active)
{
    button.setEnabled(active);
    button.setBright(active);
}

void fadeOutAndRemove(eng::Node& node)
{
    // Ends a grow-in or other action still running, so that nothing competes with the exit.
    node.stopAllActions();
    node.runAction(eng::Sequence::create(eng::FadeOut::create(0.1f), eng::RemoveSelf::create()));
}

std::string formatInt(const char* format, int value)
{
    char text[64];
    // `format` must hold exactly one int conversion; the result is cut at 63 characters.
    std::snprintf(text, sizeof text, format, value);
    return text;
}

} // namespace menu
