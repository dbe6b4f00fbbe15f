/*
 * Shows an area's level, rare, production and price, and buys its next level. init opens the
 * window, fills it and then listens for peace and level changes, which lead to updateButton. A
 * press runs onLevelUp, which leaves the purchase to levels::buyNextLevel, picks the sound and
 * tutorial notice by its result, and has updateDisp rewrite the values. The add methods and
 * labelOf all work on window_, so it has to be set before any of them runs.
 */
#include "menus/MenuPopupLvUpLayer.h"

#include "engine/action/Actions.h"
#include "engine/base/CreateFunc.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "menus/PriceTexts.h"
#include "services/AdManager.h"
#include "services/SoundManager.h"
#include "state/AdCounters.h"
#include "state/GameData.h"
#include "state/GameManager.h"
#include "state/GameModel.h"
#include "state/LevelUp.h"
#include "state/NumberFormat.h"
#include "state/ProductionRules.h"
#include "state/Progress.h"
#include "widgets/GameEvents.h"
#include "widgets/MenuParts.h"
#include "widgets/PopupFrame.h"

namespace {

constexpr const char* kWindowFile = "Images/other/popup_m.png";
constexpr const char* kLevelUpSound = "se_lvup.mp3";
constexpr eng::Color3B kBoxColour{241, 88, 63};
constexpr float kTextSize = 24.f;
constexpr float kButtonTitleSize = 32.f;
constexpr float kCaptionX = -270.f; // from the window's centre
constexpr float kValueX = 260.f;
// For area 2 a level-up press sends (2 - 1) * 3 + 175 = 178 and closing sends 179, right after the
// 177 of the area's row button.
constexpr int kGatLevelUpBase = 175; // + (area - 1) * 3
constexpr int kGatClosedBase = 176;
constexpr int kInterstitialOnClose = 8;

// A sprite without a picture, given a size and a colour, serves as a plain filled bar.
void addBar(eng::Node& parent, eng::Vec2 centre, eng::Size size)
{
    eng::Sprite* bar = eng::Sprite::create();
    bar->setTextureRect(eng::Rect(eng::Vec2::ZERO, size));
    bar->setColor(kBoxColour);
    bar->setPosition(centre);
    parent.addChild(bar);
}

} // namespace

MenuPopupLvUpLayer* MenuPopupLvUpLayer::create(int area) { return create_func<MenuPopupLvUpLayer>::create(area); }

// Undoes the hiding done in init. Being in the destructor, it runs however the popup goes away,
// whether closed by the player or removed along with its parent.
MenuPopupLvUpLayer::~MenuPopupLvUpLayer() { AdManager::getInstance()->iconAdHidden(false); }

bool MenuPopupLvUpLayer::init(int area)
{
    if (!initFrame()) return false;
    AdManager::getInstance()->iconAdHidden(true);
    area_ = area;
    window_ = addWindow(kWindowFile, kWindowTag);

    addFort();
    addLabels();
    addBox();
    addButtons();

    closeOnCloseAll([this] { close(); });
    // Both changes matter to the button: peace decides whether the price can be met, and a new
    // level brings a new price or the top level.
    modelChanges_.push_back(progress().changes().peace.connect([this](double) { updateButton(true); }));
    modelChanges_.push_back(progress().changes().level.connect([this](AreaNumber, int) { updateButton(true); }));
    menu::growIn(*window_);
    return true;
}

void MenuPopupLvUpLayer::addFort()
{
    const std::string file = "Images/background/" + gameData().getAreaFortBg(area_, 100.f) + ".png";
    eng::Sprite* fort = eng::Sprite::create(file);
    // If the picture is not found, the window simply goes without it.
    if (!fort) return;
    const eng::Size w = window_->getContentSize();
    fort->setScale(0.85f);
    fort->setAnchorPoint({0.5f, 1.f});
    fort->setPosition(w.width / 2, w.height - 40);
    window_->addChild(fort);
}

void MenuPopupLvUpLayer::addLabels()
{
    const eng::Size w = window_->getContentSize();
    const float left = w.width / 2 + kCaptionX;
    const float right = w.width / 2 + kValueX;
    struct Row {
        std::string caption;
        float offset;
    };
    // Offsets are measured down from the window's top edge, with the first three rows 34 apart.
    // The order must match the tags, as the loop below numbers the rows by position.
    const Row rows[] = {{gameTexts().get(TextKey::MenuPopAreLv), 360.f},
                        {gameTexts().get(TextKey::MenuPopRare), 394.f},
                        {gameTexts().get(TextKey::MenuPopAmp), 428.f},
                        {gameTexts().get(TextKey::MenuPoPioneer), 496.f}};
    // Caption and value tags both step by 2 per row, so the values get kLevelTag, kLevelTag + 2
    // and kLevelTag + 4. updateDisp finds them as kLevelTag, kRareTag and kRateTag, so changing
    // the row order or the spacing of the tags would put values in the wrong rows.
    for (int i = 0; i < 3; ++i) {
        const float y = w.height - rows[i].offset;
        menu::addLabel(*window_, rows[i].caption, kTextSize, menu::kBrown, {left, y}, menu::Align::LEFT,
                       kLevelCaptionTag + 2 * i);
        menu::addLabel(*window_, "", kTextSize, menu::kBrown, {right, y}, menu::Align::RIGHT, kLevelTag + 2 * i);
    }
    // The price sits on a line of its own under its caption.
    menu::addLabel(*window_, rows[3].caption, kTextSize, menu::kBrown, {left, w.height - rows[3].offset},
                   menu::Align::LEFT, kPriceCaptionTag);
    // 530 is 34 below the price caption's 496, the same step as between the rows above.
    menu::addLabel(*window_, "", kTextSize, menu::kBrown, {right, w.height - 530.f}, menu::Align::RIGHT, kPriceTag);
    updateDisp();
}

void MenuPopupLvUpLayer::addBox()
{
    const eng::Size w = window_->getContentSize();
    const float cx = w.width / 2;
    const float cy = w.height / 2;
    // The four bars form a frame 560 wide and 220 high: the sides stand 280 left and right of the
    // centre, and cy - 210 lies midway between cy - 100 and cy - 320.
    addBar(*window_, {cx, cy - 100}, {560, 2});
    addBar(*window_, {cx, cy - 320}, {560, 2});
    addBar(*window_, {cx - 280, cy - 210}, {2, 220});
    addBar(*window_, {cx + 280, cy - 210}, {2, 220});
}

void MenuPopupLvUpLayer::addButtons()
{
    const eng::Size w = window_->getContentSize();
    // The pressed picture doubles as the disabled one, so a button that cannot buy
    // looks spent.
    levelUp_ = menu::sheetButton("btn_m_on.png", "btn_m_off.png", "btn_m_off.png");
    levelUp_->setPosition(w.width / 2, w.height / 2 - 260);
    menu::setButtonTitle(*levelUp_, gameTexts().get(TextKey::MenuPopButtonLvup), kButtonTitleSize);
    levelUp_->addClickEventListener([this](eng::Ref*) { onLevelUp(); });
    window_->addChild(levelUp_, 0, kLevelUpButtonTag);
    // Passing false applies the state even if it equals buttonState_, since the new button has not
    // been given one yet.
    updateButton(false);

    eng::ui::Button* closeButton = menu::addCloseButton(*window_);
    closeButton->addClickEventListener([this](eng::Ref*) { onClose(); });
}

// Reads all values afresh, so it serves both the first display and the one after a purchase. A
// label that cannot be found is passed over.
void MenuPopupLvUpLayer::updateDisp()
{
    if (eng::Label* level = labelOf(kLevelTag))
        level->setString(menu::formatInt("Lv %d", progress().getAreaLevel(area_)));
    if (eng::Label* rare = labelOf(kRareTag)) rare->setString(productionRules().getAreaIncidence(area_));
    if (eng::Label* rate = labelOf(kRateTag)) rate->setString(rateText());
    if (eng::Label* price = labelOf(kPriceTag)) price->setString(priceText());
}

std::string MenuPopupLvUpLayer::rateText() const
{
    const int level = progress().getAreaLevel(area_);
    const std::string now = formatNumber(productionRules().getAreaSecCount(area_), NumberStyle::Rate);
    // At the top level there is no next level to look up, so the current rate stands alone.
    if (level >= kMaxLevel) return now;
    // What the next level brings, beside what the area makes now.
    return now + " → " + formatNumber(gameData().getAreaDataSec(area_, level + 1), NumberStyle::Rate);
}

// Uses the same comparison as updateButton, so a title that offers the level-up goes with a button
// that can be pressed.
std::string MenuPopupLvUpLayer::buttonTitle() const
{
    if (progress().getAreaLevel(area_) >= kMaxLevel) return price_text::kTopLevel;
    const double price = productionRules().getAreaLevelUpCountNextLv(area_);
    if (progress().getPeaceCount() >= price) return gameTexts().get(TextKey::MenuPopButtonLvup);
    return price_text::missing(price, progress().getPeaceCount());
}

std::string MenuPopupLvUpLayer::priceText() const
{
    if (progress().getAreaLevel(area_) >= kMaxLevel) return "0";
    return GameManager::insComma(static_cast<long long>(productionRules().getAreaLevelUpCountNextLv(area_)));
}

// With track set, the button's look changes only when its state flips. The title is handled before
// that test, because the missing amount can change while the state does not: at a price of 1000,
// peace going from 400 to 450 changes the title but leaves the button off.
void MenuPopupLvUpLayer::updateButton(bool track)
{
    // In a replay the level-up is free, so the button keeps the title and the enabled state it was
    // built with, whatever the peace.
    if (GameManager::isUserEvent()) return;
    // The title follows the peace: a button that cannot buy says what is missing.
    if (const std::string title = buttonTitle(); levelUp_->getTitleText() != title)
        menu::setButtonTitle(*levelUp_, title, kButtonTitleSize);
    const bool can = progress().getPeaceCount() >= productionRules().getAreaLevelUpCountNextLv(area_) &&
                     progress().getAreaLevel(area_) != kMaxLevel;
    if (track && can == buttonState_) return;
    buttonState_ = can;
    levelUp_->setEnabled(can);
    levelUp_->setBright(can);
}

void MenuPopupLvUpLayer::onLevelUp()
{
    if (closing_ || progress().isButtonMask(Progress::eMaskLevelUpButton)) return;
    if (progress().getAreaLevel(area_) >= kMaxLevel) return;
    // Sent for the press itself, before it is known whether the purchase goes through.
    gameData().sendGatEvent((area_ - 1) * 3 + kGatLevelUpBase);
    auto tellTutorial = [this] {
        getEventDispatcher()->dispatchCustomEvent(events::kTutorialControlUsed,
                                                  std::string(events::kKeyTutorialLevelUpButton));
    };
    // A free level-up tells the tutorial in every game mode, a paid one only outside free play.
    // Any other result buys nothing and plays the closing sound.
    switch (levels::buyNextLevel(GameModel::instance(), area_)) {
    case levels::Bought::Free:
        SoundManager::getInstance()->playSE(kLevelUpSound);
        tellTutorial();
        break;
    case levels::Bought::Paid:
        SoundManager::getInstance()->playSE(kLevelUpSound);
        if (progress().getGameMode() != GameMode::FreePlay) tellTutorial();
        break;
    default: SoundManager::getInstance()->playClose(); break;
    }
    updateDisp();
}

void MenuPopupLvUpLayer::onClose()
{
    if (closing_ || progress().isButtonMask(Progress::eMaskClose)) return;
    SoundManager::getInstance()->playClose();
    // The ad request belongs to the player's own closing; a close-all event goes straight to close
    // and makes none.
    adCounters().reqAdInter(kInterstitialOnClose);
    gameData().sendGatEvent((area_ - 1) * 3 + kGatClosedBase);
    close();
}

void MenuPopupLvUpLayer::close()
{
    if (closing_) return;
    closing_ = true;
    // Stops peace and level changes from reaching updateButton during the 0.1 s in which the popup
    // is still there but fading.
    modelChanges_.clear();
    runAction(eng::Sequence::create(eng::FadeTo::create(0.1f, 0), eng::RemoveSelf::create()));
}

// Gives null both when no child has the tag and when the child is not a label, which is why
// updateDisp tests each result.
eng::Label* MenuPopupLvUpLayer::labelOf(int tag) const
{
    return dynamic_cast<eng::Label*>(window_->getChildByTag(tag));
}
