/*
 * Builds the congratulation popup and returns the game to free play when it is left. The clear
 * flag picks the two texts at opening and, when the player posts, the posting kind. init creates
 * the window first, because the steps that add texts and buttons place their nodes by its size.
 * Both ways out share the closing_ latch, so only the first press has an effect; posting removes
 * the popup at once, closing fades it out.
 */
#include "menus/PopupClearLayer.h"

#include "engine/action/Actions.h"
#include "engine/base/CreateFunc.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "services/SnsManager.h"
#include "services/SoundManager.h"
#include "state/GameData.h"
#include "state/GameManager.h"
#include "state/Progress.h"
#include "widgets/EventLabel.h"
#include "widgets/HudParts.h"
#include "widgets/MenuParts.h"
#include "widgets/PopupFrame.h"

#include <utility>

namespace {

constexpr eng::Color3B kRed{255, 0, 0};
constexpr eng::Color3B kPostBlue{94, 169, 221};
// Texts wrap inside the window.
constexpr int kTextWidth = 540;

// Relies on the flags being consecutive, 1 to 3. A new flag needs a place in this range and a case
// in textsOf.
bool isKnownFlag(int flag) { return flag >= PopupClearLayer::kStageClear && flag <= PopupClearLayer::kGameClear; }

std::pair<std::string, std::string> textsOf(int flag)
{
    switch (flag) {
    case PopupClearLayer::kStageClear:
        return {gameTexts().get(TextKey::PopStageClear), gameTexts().get(TextKey::PopStageClearTw)};
    case PopupClearLayer::kTutorialClear:
        return {gameTexts().get(TextKey::PopTutorialClear), gameTexts().get(TextKey::PopTutorialClearTw)};
    case PopupClearLayer::kGameClear:
        return {gameTexts().get(TextKey::PopEndingClear), gameTexts().get(TextKey::PopEndingClearTw)};
    // An unknown flag gives two empty texts; the popup still opens with both buttons, so it can be
    // left.
    default: return {};
    }
}

void addEventText(eng::Node& window, const std::string& text, int size, const eng::Color3B& colour, eng::Vec2 at,
                  int tag)
{
    EventLabel* label =
        EventLabel::createWithTTF(GameManager::getFontConfig(size), "", eng::TextHAlignment::CENTER, kTextWidth);
    // Without a label only this text is missing; the rest of the popup is still built.
    if (!label) return;
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(at);
    label->setTextColor(eng::Color4B(colour, 255));
    window.addChild(label, 0, tag);
    label->runEventText(text, -1.f, true);
}

} // namespace

PopupClearLayer* PopupClearLayer::create(int clearFlag) { return create_func<PopupClearLayer>::create(clearFlag); }

bool PopupClearLayer::init(int clearFlag)
{
    if (!initFrame()) return false;
    flag_ = clearFlag;
    window_ = addWindow(kSmallWindowFile, kWindowTag);

    addTexts();
    addPostButton();
    addCloseButton();
    menu::growIn(*window_);
    return true;
}

void PopupClearLayer::addTexts()
{
    const auto [upper, lower] = textsOf(flag_);
    const eng::Size w = window_->getContentSize();
    // Both texts are centred 100 units from the middle, leaving the space between them to the post
    // button.
    addEventText(*window_, upper, 24, menu::kBrown, {w.width / 2, w.height / 2 + 100}, kUpperTextTag);
    addEventText(*window_, lower, 18, kRed, {w.width / 2, w.height / 2 - 100}, kLowerTextTag);
}

void PopupClearLayer::addPostButton()
{
    const eng::Size w = window_->getContentSize();
    eng::ui::Button* button = menu::sheetButton("btn_white_a.png");
    button->setSwallowTouches(false);
    // Lets the bird and the title, which are children of the button, take on its opacity.
    button->setCascadeOpacityEnabled(true);
    button->setPosition(w.width / 2, w.height / 2);
    window_->addChild(button, 0, kPostButtonTag);

    const eng::Size face = button->getContentSize();
    eng::Sprite* bird = hud::frameSprite("btn_white_c.png");
    bird->setPosition(82, 48);
    button->addChild(bird);
    menu::addLabel(*button, kPostTitle, 30, kPostBlue, {face.width / 2 - 2, face.height / 2 + 2});
    button->addClickEventListener([this](eng::Ref*) { onPost(); });
}

void PopupClearLayer::addCloseButton()
{
    eng::ui::Button* button = menu::addCloseButton(*window_);
    button->setTag(kCloseButtonTag);
    button->addClickEventListener([this](eng::Ref*) { onClose(); });
    button->setPressedByKeys({eng::KeyCode::KEY_ENTER, eng::KeyCode::KEY_SPACE});
}

void PopupClearLayer::onPost()
{
    if (closing_) return;
    // Set before anything else, so a second press can neither post twice nor start the other way
    // out.
    closing_ = true;
    SnsManager::postTwitter(0, isKnownFlag(flag_) ? flag_ : 0);
    progress().setGameMode(GameMode::FreePlay);
    // The reward, if any, comes with the host's answer; the popup goes at once.
    removeFromParent();
}

void PopupClearLayer::onClose()
{
    if (closing_) return;
    // The popup stays in the scene during the 0.1 s fade and its buttons can still be pressed; the
    // latch keeps the sound and the fade from starting again.
    closing_ = true;
    SoundManager::getInstance()->playClose();
    progress().setGameMode(GameMode::FreePlay);
    runAction(eng::Sequence::create(eng::FadeTo::create(0.1f, 0), eng::RemoveSelf::create()));
}
