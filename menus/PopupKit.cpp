/*
 * Free functions that create popup parts, attach them to the node they are given and run the
 * opening and closing motions. They keep no state: the parent owns what is added, and callers
 * connect the click listeners themselves.
 */
#include "menus/PopupKit.h"

#include "engine/action/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "state/GameManager.h"

namespace popup {

namespace {

// Only exact 0 and 1 count as the edges; an anchor of 0.25 gives centred text.
eng::TextHAlignment alignmentFor(float anchorX)
{
    if (anchorX == 0.f) return eng::TextHAlignment::LEFT;
    if (anchorX == 1.f) return eng::TextHAlignment::RIGHT;
    return eng::TextHAlignment::CENTER;
}

} // namespace

eng::Label* addLabel(eng::Node& parent, const std::string& text, int size, const eng::Color3B& color,
                     eng::Vec2 position, eng::Vec2 anchor)
{
    eng::Label* label = eng::Label::createWithTTF(GameManager::getFontConfig(size), text, alignmentFor(anchor.x));
    if (!label) return nullptr;
    label->setTextColor(eng::Color4B(color, 255));
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    parent.addChild(label);
    return label;
}

eng::Sprite* addSmallPanel(eng::Node& parent, eng::Vec2 position, int tag)
{
    eng::Sprite* panel = eng::Sprite::create(kSmallPanel);
    if (!panel) panel = eng::Sprite::create();
    panel->setCascadeOpacityEnabled(true);
    panel->setPosition(position);
    parent.addChild(panel, 0, tag);
    return panel;
}

eng::ui::Button* makeFrameButton(const std::string& normal, const std::string& pressed, const std::string& disabled)
{
    auto* button = eng::ui::Button::create(normal, pressed, disabled, eng::ui::TextureResType::PLIST);
    button->setCascadeOpacityEnabled(true);
    return button;
}

eng::ui::Button* addCloseButton(eng::Node& panel, int tag)
{
    eng::ui::Button* button = makeFrameButton("popup_close.png");
    const eng::Size size = panel.getContentSize();
    // Measured from the panel's size, so a panel of 580 by 400 has the button's centre at (550,
    // 388). The z-order of 1 draws it above children added with the default 0.
    button->setPosition(size.width - 30.f, size.height - 12.f);
    panel.addChild(button, 1, tag);
    return button;
}

void setButtonActive(eng::ui::Button& button, bool active)
{
    button.setEnabled(active);
    button.setBright(active);
}

void popIn(eng::Node& panel)
{
    panel.setScale(0.1f);
    panel.runAction(eng::ScaleTo::create(kPopInSeconds, 1.f));
}

void fadeOutAndRemove(eng::Node& node)
{
    // Stops a popIn still running on the same node, which then keeps its current scale, about 0.55
    // halfway through. It also cancels the sequence of an earlier call, so the node is removed
    // once. Children fade along only if the node cascades its opacity.
    node.stopAllActions();
    node.runAction(eng::Sequence::create(eng::FadeOut::create(kFadeOutSeconds), eng::RemoveSelf::create()));
}

} // namespace popup
