/*
 * Builds the popup in one pass and ties its life to the ads: init() hides them, stores the rare
 * number, fills the window and starts the fade-in, and the destructor brings them back as far as
 * the mode allows. The parts of the window take their texts and pictures from the stored number.
 * Both buttons end in close(), which sets closing_ and starts the fade that removes the popup, so
 * closing_ keeps taps during that fade from acting twice.
 */
#include "field/PopupRareFound.h"

#include "engine/action/Actions.h"
#include "engine/base/CreateFunc.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "services/AdManager.h"
#include "services/SnsManager.h"
#include "services/SoundManager.h"
#include "state/GameData.h"
#include "state/GameManager.h"
#include "widgets/PopupFrame.h"
#include "widgets/TwoFrameAnimation.h"

#include <cstdio>

namespace {

const eng::Color4B kCream(238, 231, 221, 255);
const eng::Color4B kBrown(87, 62, 28, 255);
const eng::Color4B kRed(255, 0, 0, 255);
const eng::Color4B kPostBlue(94, 169, 221, 255);
constexpr int kGatFirstRareClosed = 27;

// An anchor with x exactly 0 gives left-aligned text, any other x centred text. When the label
// cannot be made the parent is left unchanged and null comes back, so a missing label does not
// stop the rest of the popup.
eng::Label* addLabel(eng::Node& parent, const std::string& text, int size, const eng::Color4B& color,
                     eng::Vec2 position, eng::Vec2 anchor = {0.5f, 0.5f})
{
    eng::Label* label =
        eng::Label::createWithTTF(GameManager::getFontConfig(size), text,
                                  anchor.x == 0.f ? eng::TextHAlignment::LEFT : eng::TextHAlignment::CENTER);
    if (!label) return nullptr;
    label->setTextColor(color);
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    parent.addChild(label);
    return label;
}

// Both numbers are padded to two digits: rare 3, picture 2 gives "collect_03_02.png".
// RareSprite::frameName uses the same pattern, so the two must change together.
std::string rareFrame(int rare, int picture)
{
    char name[32];
    std::snprintf(name, sizeof name, "collect_%02d_%02d.png", rare, picture);
    return name;
}

} // namespace

PopupRareFound* PopupRareFound::create(int rare) { return create_func<PopupRareFound>::create(rare); }

// Done here and not in close(), so the ads also return when the popup is destroyed without its own
// fade, for example along with its parent.
PopupRareFound::~PopupRareFound()
{
    AdManager* ads = AdManager::getInstance();
    ads->iconAdHidden(false);
    // As the menus do: in free play the banner and the wall come back with the field.
    if (!GameManager::isEvent()) {
        ads->bannerAdHidden(false);
        ads->wallAdHidden(false);
    }
}

bool PopupRareFound::init(int rare)
{
    if (!initFrame()) return false;
    // The banner and the wall button lie over the window's close button and corner on
    // the short screen, so they step aside while the popup is open.
    AdManager* ads = AdManager::getInstance();
    ads->iconAdHidden(true);
    ads->bannerAdHidden(true);
    ads->wallAdHidden(true);
    // Must be set before addFilledWindow(), because the name, the hint and the pictures are looked
    // up by it.
    rare_ = rare;
    addFilledWindow();
    // Starts from invisible; otherwise the popup would be at full opacity before FadeIn takes
    // hold.
    setOpacity(0);
    runAction(eng::FadeIn::create(0.3f));
    return true;
}

void PopupRareFound::addFilledWindow()
{
    eng::Sprite* window = addWindow("Images/other/popup_m.png", kWindowTag);

    const eng::Size size = window->getContentSize();
    // The plate sits 280 above the centre, the same height addTexts() uses for the name, so the
    // two offsets have to move together.
    if (eng::Sprite* plate = eng::Sprite::createWithSpriteFrameName("colle_01.png")) {
        plate->setPosition(size.width / 2.f, size.height / 2.f + 280.f);
        window->addChild(plate);
    }
    addTexts(*window);
    addPostButton(*window);
    addCharacter(*window);
    addCloseButton(*window);
}

void PopupRareFound::addTexts(eng::Node& window)
{
    const eng::Size size = window.getContentSize();
    const float cx = size.width / 2.f;
    const float cy = size.height / 2.f;
    // Anchored at its left edge, so names of different lengths begin at the same point and grow to
    // the right.
    addLabel(window, gameData().getRareName(rare_), 30, kCream, {cx - 250.f, cy + 280.f}, {0.f, 0.5f});
    addLabel(window, gameTexts().get(TextKey::PopRareFound), 36, kBrown, {cx, cy - 100.f});
    // Item number 2 selects PopRareTw; any other number falls to PopRareTw2.
    const std::string hint = gameData().getRareItemNumber(rare_) == 2 ? gameTexts().get(TextKey::PopRareTw)
                                                                      : gameTexts().get(TextKey::PopRareTw2);
    addLabel(window, hint, 24, kRed, {cx, cy - 300.f});
}

void PopupRareFound::addPostButton(eng::Node& window)
{
    const eng::Size size = window.getContentSize();
    auto* button = eng::ui::Button::create("btn_white_a.png", "", "", eng::ui::TextureResType::PLIST);
    button->setSwallowTouches(false);
    button->setCascadeOpacityEnabled(true);
    button->setPosition(size.width / 2.f, size.height / 2.f - 200.f);
    window.addChild(button, 0, kPostButtonTag);

    const eng::Size face = button->getContentSize();
    if (eng::Sprite* bird = eng::Sprite::createWithSpriteFrameName("btn_white_c.png")) {
        bird->setPosition(82.f, 48.f);
        button->addChild(bird);
    }
    addLabel(*button, kPostTitle, 30, kPostBlue, {face.width / 2.f - 2.f, face.height / 2.f + 2.f}, {0.f, 0.5f});
    button->addClickEventListener([this](eng::Ref*) {
        // The button stays in place during the 0.3 second fade, and without this check a second
        // tap would post again.
        if (closing_) return;
        SnsManager::postTwitter(rare_, SnsManager::ePostRareFound);
        close();
    });
}

void PopupRareFound::addCharacter(eng::Node& window)
{
    const eng::Size size = window.getContentSize();
    eng::Sprite* character = eng::Sprite::createWithSpriteFrameName(rareFrame(rare_, 1));
    if (!character) return;
    // Anchored at the bottom edge, so pictures of different heights stand on the same line, 30
    // below the centre.
    character->setAnchorPoint({0.5f, 0.f});
    character->setScale(0.8f);
    character->setPosition(size.width / 2.f, size.height / 2.f - 30.f);
    character->runAction(makeTwoFrameAnimation(rareFrame(rare_, 1), rareFrame(rare_, 2), 0.3f, kRepeatForever));
    window.addChild(character);
}

void PopupRareFound::addCloseButton(eng::Node& window)
{
    const eng::Size size = window.getContentSize();
    auto* button = eng::ui::Button::create("popup_close.png", "", "", eng::ui::TextureResType::PLIST);
    button->setClosesOnBack(true);
    button->setCascadeOpacityEnabled(true);
    // Measured from the top right corner: in a 600 by 800 window the button is centred at (570,
    // 788).
    button->setPosition(size.width - 30.f, size.height - 12.f);
    window.addChild(button, 0, kCloseButtonTag);
    button->addClickEventListener([this](eng::Ref*) {
        // close() has its own check, but without this one the sound would play again on a tap
        // during the fade.
        if (closing_) return;
        SoundManager::getInstance()->playClose();
        close();
    });
}

void PopupRareFound::close()
{
    if (closing_) return;
    closing_ = true;
    // Sits behind the closing_ check, so one popup sends this event at most once however often
    // close() is called.
    if (rare_ == 1) gameData().sendGatEvent(kGatFirstRareClosed);
    runAction(eng::Sequence::create(eng::FadeOut::create(0.3f), eng::RemoveSelf::create()));
}
