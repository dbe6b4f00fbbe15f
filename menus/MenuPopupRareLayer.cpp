/*
 * Builds one character's card from a table of thirteen text rows, four decoration plates and an
 * animated picture. The row index ties everything together: it picks the layout in kTexts, the
 * string in textOfRow and the label's tag. Whether the character was caught is read once in init,
 * before the texts and the picture are built, since both depend on it. The close button and the
 * close-all event both end in close(), which acts once and removes the card. Ad visibility follows
 * the card's life, from init through close() to the destructor.
 */
#include "menus/MenuPopupRareLayer.h"

#include "engine/action/Actions.h"
#include "engine/base/CreateFunc.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "services/AdManager.h"
#include "services/SoundManager.h"
#include "state/AdCounters.h"
#include "state/GameData.h"
#include "state/Progress.h"
#include "state/RareProgress.h"
#include "widgets/GameEvents.h"
#include "widgets/HudParts.h"
#include "widgets/MenuParts.h"
#include "widgets/PopupFrame.h"
#include "widgets/TwoFrameAnimation.h"

#include <string>

namespace {

constexpr const char* kCardFile = "Images/other/popup_l.png";
constexpr eng::Color3B kSilhouetteColour{91, 63, 24};
constexpr float kTextSize = 30.f;
// Left-aligned texts keep clear of the card's right edge.
constexpr float kTextWidth = 500.f;
constexpr float kWrappedScale = 0.8f;

// The bodies under the headings in rows 7, 9 and 11. Only these may wrap; the other rows go
// through fitWidth.
bool isProfileBody(int row) { return row == 8 || row == 10 || row == 12; }
constexpr float kFrameSeconds = 0.3f;
constexpr int kInterstitialOnClose = 8;

struct CardText {
    eng::Vec2 offset; // from the card's centre
    menu::Align align;
    bool light;
    bool hiddenUntilCaught; // "？？？？" for a character never caught
};

// Name, rarity, reward and catches (each value under its heading, all starting at
// one line), then the three profile headings and bodies.
constexpr CardText kTexts[MenuPopupRareLayer::kTextCount] = {
    {{-250, 400}, menu::Align::LEFT, true, true},    {{-250, 300}, menu::Align::LEFT, false, false},
    {{-210, 260}, menu::Align::LEFT, false, true},   {{-250, 220}, menu::Align::LEFT, false, false},
    {{-210, 180}, menu::Align::LEFT, false, true},   {{-250, 140}, menu::Align::LEFT, false, false},
    {{-210, 100}, menu::Align::LEFT, false, false},  {{-250, 30}, menu::Align::LEFT, true, true},
    {{-250, -30}, menu::Align::LEFT, false, false},  {{-250, -100}, menu::Align::LEFT, true, true},
    {{-250, -160}, menu::Align::LEFT, false, false}, {{-250, -230}, menu::Align::LEFT, true, true},
    {{-250, -290}, menu::Align::LEFT, false, false},
};

// The cases must stay in step with the rows of kTexts. Row 12 has no case of its own and falls to
// the default, so a row added after it would repeat that text until it gets a case.
std::string textOfRow(int row, int rare)
{
    switch (row) {
    case 0: return gameData().getRareName(rare);
    case 1: return gameTexts().get(TextKey::MenuStoryPopRare);
    case 2: return gameData().getRareDegreeStr(rare);
    case 3: return gameTexts().get(TextKey::MenuStoryPopAcquisition);
    case 4: return gameData().getRareAddStr(rare);
    case 5: return gameTexts().get(TextKey::MenuStoryPopFind);
    case 6: return rareProgress().getRareFindStr(rare);
    case 7: return rareProgress().getRareMessage11(rare);
    case 8: return rareProgress().getRareMessage12(rare);
    case 9: return rareProgress().getRareMessage21(rare);
    case 10: return rareProgress().getRareMessage22(rare);
    case 11: return rareProgress().getRareMessage31(rare);
    default: return rareProgress().getRareMessage32(rare);
    }
}

// Both numbers are padded to two digits: character 7 with picture 2 gives "collect_07_02.png".
std::string pictureFrame(int rare, int picture)
{
    return "collect_" + menu::formatInt("%02d", rare) + "_" + menu::formatInt("%02d", picture) + ".png";
}

} // namespace

MenuPopupRareLayer* MenuPopupRareLayer::create(int rare) { return create_func<MenuPopupRareLayer>::create(rare); }

// Undone here and not in close(), so the icon ad's state is also restored when a parent drops the
// card without closing it.
MenuPopupRareLayer::~MenuPopupRareLayer() { AdManager::getInstance()->iconAdHidden(false); }

bool MenuPopupRareLayer::init(int rare)
{
    if (!initFrame()) return false;
    rare_ = rare;
    // A snapshot: a catch made while the card is open changes neither the masked texts nor the
    // silhouette.
    caught_ = rareProgress().getRareFind(rare) != 0;
    AdManager::getInstance()->iconAdHidden(true);
    card_ = addWindow(kCardFile, kCardTag);

    addDecorations();
    addTexts();
    if (!progress().isReview()) addWallCaption();
    addPicture();
    addCloseButton();

    closeOnCloseAll([this] { close(); });
    // The card grows from a tenth to full size in 0.1 s, and only then is the menu's icon ad
    // shown. The callback captures nothing, so it does not depend on this layer.
    card_->setScale(0.1f);
    card_->runAction(eng::Sequence::create(eng::ScaleTo::create(0.1f, 1.f), eng::CallFunc::create([] {
                                               AdManager::getInstance()->iconMenuAdHidden(false);
                                           })));
    return true;
}

void MenuPopupRareLayer::addDecorations()
{
    const eng::Size c = card_->getContentSize();
    const eng::Vec2 centre(c.width / 2, c.height / 2);
    // The heights 400, 30, -100 and -230 are those of rows 0, 7, 9 and 11 in kTexts, the rows with
    // light text. Move a plate and its row together, or cream letters lose their background. init
    // adds the plates before the texts, so the letters lie on top.
    const std::pair<const char*, eng::Vec2> plates[] = {{"colle_01.png", {0, 400}},
                                                        {"colle_02.png", {-60, 30}},
                                                        {"colle_02.png", {-60, -100}},
                                                        {"colle_02.png", {-60, -230}}};
    for (const auto& [frame, offset] : plates) {
        eng::Sprite* plate = hud::frameSprite(frame);
        plate->setPosition(centre + offset);
        card_->addChild(plate);
    }
}

void MenuPopupRareLayer::addTexts()
{
    const eng::Size c = card_->getContentSize();
    const eng::Vec2 centre(c.width / 2, c.height / 2);
    for (int row = 0; row < kTextCount; ++row) {
        const CardText& text = kTexts[row];
        // For a character never caught this masks the name, rarity, reward and the three headings.
        // The captions, the catch count and the profile bodies still come from textOfRow.
        const std::string shown = text.hiddenUntilCaught && !caught_ ? kUnknown : textOfRow(row, rare_);
        eng::Label* label = menu::addLabel(*card_, shown, kTextSize, text.light ? menu::kCream : menu::kBrown,
                                           centre + text.offset, text.align, kFirstTextTag + row);
        if (!label || text.align != menu::Align::LEFT) continue;
        // Measured at full size, before any scaling. A line break in the text counts as two lines
        // even when both parts are narrow.
        const bool twoLines = shown.find('\n') != std::string::npos || label->getContentSize().width > kTextWidth;
        if (isProfileBody(row) && twoLines) {
            // A long profile reads better on two lines of slightly smaller letters; the
            // tables write where its line breaks.
            label->setMaxLineWidth(kTextWidth / kWrappedScale);
            // The line limit is in the label's unscaled units: 500 / 0.8 = 625, which shows as 500
            // on the card. A body 600 wide therefore passes the two-line test, yet stays on one
            // line and shows 480 wide.
            label->setScale(kWrappedScale);
        } else {
            menu::fitWidth(label, kTextWidth);
        }
    }
}

void MenuPopupRareLayer::addWallCaption()
{
    // This caption stands outside kTexts, so it takes no part in the row numbering, the masking or
    // the width limit of addTexts. Its x offset of -250 lines it up with the headings.
    const eng::Size c = card_->getContentSize();
    const eng::Vec2 centre(c.width / 2, c.height / 2);
    eng::Sprite* plate = hud::frameSprite("colle_03.png");
    plate->setScaleY(1.2f);
    plate->setPosition(centre + eng::Vec2(0, -389));
    card_->addChild(plate);
    menu::addLabel(*card_, gameTexts().get(TextKey::MenuStoryPopWall), kTextSize, menu::kBrown,
                   centre + eng::Vec2(-250, -390));
}

void MenuPopupRareLayer::addPicture()
{
    const eng::Size c = card_->getContentSize();
    // The point on which the picture stands, as its anchor is the middle of its lower edge. The
    // fill of the silhouette uses the same point, anchor and scale.
    const eng::Vec2 at(c.width / 2 + 160, c.height / 2 + 70);
    picture_ = hud::frameSprite(pictureFrame(rare_, 1));
    picture_->setAnchorPoint({0.5f, 0.f});
    picture_->setPosition(at);
    picture_->setScale(0.8f);
    // Started before the branch below, so the picture is animated both as a visible sprite and as
    // a stencil.
    picture_->runAction(
        makeTwoFrameAnimation(pictureFrame(rare_, 1), pictureFrame(rare_, 2), kFrameSeconds, kRepeatForever));
    if (caught_) {
        card_->addChild(picture_, 0, kPictureTag);
        return;
    }
    // Never caught: the moving picture only cuts a dark shape out of a plain fill.
    eng::Sprite* fill = eng::Sprite::create();
    // The fill needs the picture's size and placement, because the silhouette shows only where
    // fill and stencil overlap. A smaller or shifted fill would cut off part of the shape.
    fill->setTextureRect(eng::Rect(eng::Vec2::ZERO, picture_->getContentSize()));
    fill->setColor(kSilhouetteColour);
    fill->setAnchorPoint({0.5f, 0.f});
    fill->setPosition(at);
    fill->setScale(0.8f);
    // Here the picture is handed over as the stencil and not added to the card, so kPictureTag
    // finds nothing and kSilhouetteTag finds the clipping node.
    eng::ClippingNode* silhouette = eng::ClippingNode::create(picture_);
    // With a threshold of 0 the stencil follows the picture's alpha, so its transparent pixels do
    // not show the fill as a plain rectangle.
    silhouette->setAlphaThreshold(0.f);
    silhouette->setInverted(false);
    silhouette->addChild(fill);
    card_->addChild(silhouette, 0, kSilhouetteTag);
}

void MenuPopupRareLayer::addCloseButton()
{
    eng::ui::Button* button = menu::addCloseButton(*card_);
    button->setTag(kCloseButtonTag);
    button->addClickEventListener([this, button](eng::Ref*) {
        // Checked before the sound and the ad request, so a press after closing has begun repeats
        // neither. A close through the close-all event makes no such request.
        if (closing_) return;
        picture_->stopAllActions();
        button->setEnabled(false);
        SoundManager::getInstance()->playClose();
        adCounters().reqAdInter(kInterstitialOnClose);
        close();
    });
}

// Removal can destroy this object, so it is the last step here and the call is the last one in the
// button's handler. Code added after either would risk using a dead card.
void MenuPopupRareLayer::close()
{
    if (closing_) return;
    closing_ = true;
    AdManager::getInstance()->iconMenuAdHidden(true);
    removeFromParent();
}
