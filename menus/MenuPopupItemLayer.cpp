/*
 * Shows one item and carries out its button. init checks the item, builds the panel for it and
 * then listens for peace and inventory changes. The guard gets an exchange button, whose presses
 * run through onExchange to a free-play or a tutorial path; the other items get a use button,
 * whose presses run through onUse to useBoost or callRare and then close the popup. closing_
 * blocks input once the fade has begun, while exchangeEnabled_ and exchangeLocked_ decide when the
 * exchange button may change its look.
 */
#include "menus/MenuPopupItemLayer.h"

#include "engine/base/CreateFunc.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "menus/MenuPopupItemUseLayer.h"
#include "menus/PriceTexts.h"
#include "menus/RareCall.h"
#include "services/SoundManager.h"
#include "state/GameData.h"
#include "state/GameManager.h"
#include "state/GameMode.h"
#include "state/GameNumbers.h"
#include "state/GameTexts.h"
#include "state/Inventory.h"
#include "state/Progress.h"
#include "state/RareProgress.h"
#include "widgets/AreaEventName.h"
#include "widgets/Broadcast.h"
#include "widgets/EventLabel.h"
#include "widgets/GameEvents.h"
#include "widgets/MenuParts.h"
#include "widgets/PopupFrame.h"

namespace {

// The number of charges held is added to this: buying the first charge sends 253 and the tenth
// sends 262, just below the guard's closing number 263.
constexpr int kGatFirstGuardCharge = 253;
constexpr int kGatBoostUsed = 266;
constexpr int kGatRareCalled = 275;
// Indexed by the item's stored number less one, so item 1 closes with 263, item 2 with 267 and
// item 3 with 276.
constexpr int kGatClosed[] = {263, 267, 276};

using events::broadcast;

} // namespace

MenuPopupItemLayer* MenuPopupItemLayer::create(ItemKind item) { return create_func<MenuPopupItemLayer>::create(item); }

bool MenuPopupItemLayer::init(ItemKind item)
{
    // An unknown item is turned away before anything is built. Later code relies on this, as
    // addPanel treats whatever is not the guard as a stock item and onClose uses the item as an
    // array index.
    if (!isKnownItem(item) || !initFrame()) return false;
    // Must be set before addPanel, which picks the parts, the texts and the picture by it.
    item_ = item;
    addPanel();
    closeOnCloseAll([this] { close(); });
    // Both signals are connected for the stock items too; there exchange_ stays null and
    // showExchangeState returns at once.
    modelChanges_.push_back(progress().changes().peace.connect([this](double) { showExchangeState(); }));
    modelChanges_.push_back(inventory().changed().connect([this](ItemKind) { showExchangeState(); }));
    showExchangeState();
    return true;
}

void MenuPopupItemLayer::addPanel()
{
    eng::Sprite* panel = addWindow(kSmallWindowFile, kFrameTag);
    addDescription(*panel);
    if (item_ == ItemKind::Guard) {
        addGuardPart(*panel);
    } else {
        addStockPart(*panel);
        addUseButton(*panel);
    }
    addClose(*panel);
    menu::growIn(*panel);
}

void MenuPopupItemLayer::addDescription(eng::Node& panel)
{
    const eng::Size size = panel.getContentSize();
    const float middle = size.height / 2.f;
    // Without a picture the popup still opens, with its texts in their usual places.
    if (eng::Sprite* picture = eng::Sprite::createWithSpriteFrameName(gameData().getItemFileName(item_))) {
        picture->setAnchorPoint({0.f, 0.5f});
        picture->setPosition(40.f, middle);
        panel.addChild(picture);
    }
    menu::addLabel(panel, gameData().getItemName(item_), 32, menu::kBrown, {180.f, middle + 120.f}, menu::Align::LEFT);
    // The label is created empty with a line width of 320 and gets its text through runEventText
    // once it is in the panel.
    if (EventLabel* text =
            EventLabel::createWithTTF(GameManager::getFontConfig(20), "", eng::TextHAlignment::LEFT, 320)) {
        text->setAnchorPoint({0.f, 1.f});
        text->setPosition(180.f, middle + 90.f);
        text->setTextColor(eng::Color4B(menu::kBrown, 255));
        panel.addChild(text);
        text->runEventText(gameData().getItemText(item_), -1.f, true);
    }
}

void MenuPopupItemLayer::addGuardPart(eng::Node& panel)
{
    const eng::Size size = panel.getContentSize();
    const float middle = size.height / 2.f;
    menu::addLabel(panel, gameTexts().get(TextKey::ItemPopCountItem1), 24, menu::kBrown, {180.f, middle - 45.f},
                   menu::Align::LEFT);
    charges_ = menu::addLabel(panel, "", 24, menu::kBrown, {size.width - 50.f, middle - 45.f}, menu::Align::RIGHT);
    price_ = menu::addLabel(panel, "", 24, menu::kBrown, {30.f, middle - 100.f}, menu::Align::LEFT);
    if (charges_) charges_->setTag(kChargesTag);
    if (price_) price_->setTag(kPriceTag);
    // Fills the two labels. The button does not exist yet, so the showExchangePrice call inside
    // does nothing, and it is called again below once exchange_ is set.
    refreshGuardTexts();

    exchange_ = menu::sheetButton("btn_buy_on.png", "btn_buy_off.png", "btn_buy_off.png");
    showExchangePrice();
    exchange_->setAnchorPoint({0.5f, 0.f});
    exchange_->setPosition(size.width / 2.f + 160.f, middle - 140.f);
    exchange_->addClickEventListener([this](eng::Ref*) { onExchange(); });
    exchange_->setName("item_exchange");
    panel.addChild(exchange_, 0, kExchangeTag);
    // Remembers the state the button is drawn in, so that showExchangeState has a true starting
    // point for spotting changes.
    exchangeEnabled_ = isItem1Price();
    menu::setButtonActive(*exchange_, exchangeEnabled_);
}

void MenuPopupItemLayer::addStockPart(eng::Node& panel)
{
    const eng::Size size = panel.getContentSize();
    const float middle = size.height / 2.f;
    const float right = size.width - 50.f;
    if (item_ == ItemKind::Boost) {
        // Each use adds 10 points up to a cap of 400: 3 uses show 130%, 40 uses show 500%, and 41
        // still show 500%.
        const int percent = 100 + std::min(inventory().getItemUse(ItemKind::Boost) * 10, 400);
        menu::addLabel(panel, gameTexts().get(TextKey::ItemPopAmp), 24, menu::kBrown, {180.f, middle - 20.f},
                       menu::Align::LEFT);
        menu::addLabel(panel, std::to_string(percent) + "%", 24, menu::kBrown, {right, middle - 20.f},
                       menu::Align::RIGHT);
    }
    const std::string unit =
        item_ == ItemKind::Boost ? gameTexts().get(TextKey::NumberUnit2) : gameTexts().get(TextKey::NumberUnit3);
    menu::addLabel(panel, gameTexts().get(TextKey::ItemPopCount), 24, menu::kBrown, {180.f, middle - 45.f},
                   menu::Align::LEFT);
    menu::addLabel(panel, GameManager::insComma(inventory().getItemCount(item_)) + unit, 24, menu::kBrown,
                   {right, middle - 45.f}, menu::Align::RIGHT);
}

void MenuPopupItemLayer::addUseButton(eng::Node& panel)
{
    const eng::Size size = panel.getContentSize();
    use_ = menu::sheetButton("btn_s_on.png", "btn_s_off.png", "btn_s_off.png");
    use_->setTitleFontName(GameManager::fontName());
    use_->setTitleFontSize(30.f);
    use_->setTitleText(gameTexts().get(TextKey::ItemPopUse));
    use_->setAnchorPoint({0.5f, 0.f});
    use_->setPosition(size.width / 2.f + 120.f, size.height / 2.f - 140.f);
    use_->addClickEventListener([this](eng::Ref*) { onUse(); });
    use_->setName("item_use");
    panel.addChild(use_, 0, kUseTag);
    // A replayed story uses nothing up, so it may always show the use.
    menu::setButtonActive(*use_, inventory().getItemCount(item_) >= 1 || GameManager::isUserEvent());
}

void MenuPopupItemLayer::addClose(eng::Node& panel)
{
    eng::ui::Button* button = menu::addCloseButton(panel);
    button->setTag(kCloseTag);
    button->setName("item_close");
    button->addClickEventListener([this](eng::Ref*) { onClose(); });
}

// Run while the guard part is built and after each exchange attempt, since a new charge changes
// the count and may change the next price.
void MenuPopupItemLayer::refreshGuardTexts()
{
    if (charges_)
        charges_->setString(GameManager::insComma(inventory().getItemUse(ItemKind::Guard)) +
                            gameTexts().get(TextKey::NumberUnit1));
    // The cast drops any fraction before the commas go in, so 1234.7 reads 1,234. The button's own
    // price is formatted separately from the full value.
    const auto price = static_cast<long long>(inventory().getItemPrice(ItemKind::Guard, 1));
    if (price_) price_->setString(gameTexts().get(TextKey::ItemPopMessItem1) + GameManager::insComma(price));
    showExchangePrice();
}

void MenuPopupItemLayer::showExchangePrice()
{
    if (!exchange_) return;
    // The price of the next charge stands on the button that pays it.
    const std::string price = price_text::cost(inventory().getItemPrice(ItemKind::Guard, 1));
    menu::setButtonTitle(*exchange_, gameTexts().get(TextKey::ItemPopPurchese) + "\n" + price, 24.f);
    // Leaves 24 units of the button's width free, however long the price grows.
    menu::fitWidth(exchange_->getTitleLabel(), exchange_->getContentSize().width - 24.f);
}

// Peace equal to the price is enough: 500 against 500 leaves 0, which passes. Holding 9 charges
// still allows one more, and holding 10 does not.
bool MenuPopupItemLayer::isItem1Price() const
{
    return progress().getPeaceCount() - inventory().getItemPrice(ItemKind::Guard, 1) >= 0.0 &&
           inventory().getItemUse(ItemKind::Guard) <= kMaxCharges - 1;
}

void MenuPopupItemLayer::showExchangeState()
{
    // Once the tutorial's exchange has locked the button, later peace or inventory changes must
    // not switch it on again.
    if (!exchange_ || exchangeLocked_) return;
    const bool affordable = isItem1Price();
    // The button is touched only when affordability flips, not on each change of the peace.
    if (affordable == exchangeEnabled_) return;
    exchangeEnabled_ = affordable;
    menu::setButtonActive(*exchange_, affordable);
}

// ---- Item 1: a guard charge for peace ------------------------------------------

void MenuPopupItemLayer::onExchange()
{
    if (closing_ || progress().isButtonMask(Progress::eMaskItemUse)) return;
    // Price and peace are read once, before either path changes them, so that the check and the
    // payment work with the same figures.
    const double price = inventory().getItemPrice(ItemKind::Guard, 1);
    const double peace = progress().getPeaceCount();
    if (progress().getGameMode() == GameMode::FreePlay) {
        exchangeInFreePlay(peace, price);
    } else {
        exchangeInTutorial(peace, price);
    }
    // The texts and the two broadcasts follow both paths, including a free-play press that was
    // refused and changed nothing.
    refreshGuardTexts();
    broadcast(events::kGuardChanged);
    broadcast(events::kStatusRowChanged, 1);
}

void MenuPopupItemLayer::exchangeInFreePlay(double peace, double price)
{
    const int charges = inventory().getItemUse(ItemKind::Guard);
    // Ten charges are all a guard can hold: nothing is paid for an eleventh.
    if (peace - price < 0.0 || charges > kMaxCharges - 1) return;
    progress().setPeaceCount(peace - price);
    SoundManager::getInstance()->playOpen();
    // charges still holds the count from before this purchase, which is what the event number is
    // built on.
    gameData().sendGatEvent(kGatFirstGuardCharge + charges);
    inventory().setItemUse(ItemKind::Guard, charges + 1);
}

void MenuPopupItemLayer::exchangeInTutorial(double peace, double price)
{
    broadcast(events::kTutorialControlUsed, std::string(events::kKeyTutorialItemUse));
    // Locked before the peace and the charges change, because those changes can call
    // showExchangeState, which would otherwise be free to switch the button back on.
    exchangeLocked_ = true;
    menu::setButtonActive(*exchange_, false);
    // A replayed story goes through the motions, with the event, the lock and the sound, but
    // leaves the charges and the peace as they were.
    if (!GameManager::isUserEvent()) {
        const int charges = inventory().getItemUse(ItemKind::Guard);
        if (charges < kMaxCharges) inventory().setItemUse(ItemKind::Guard, charges + 1);
        progress().setPeaceCount(peace - price);
    }
    SoundManager::getInstance()->playOpen();
}

// ---- Items 2 and 3: used from the stock ----------------------------------------

void MenuPopupItemLayer::onUse()
{
    if (closing_ || progress().isButtonMask(Progress::eMaskItemUse)) return;
    // Switched off first, so one press uses one item; close then sets closing_, which turns away
    // later presses as well.
    menu::setButtonActive(*use_, false);
    SoundManager::getInstance()->playOpen();
    // Outside free play a tutorial step may be waiting for this press, so it is told before the
    // item takes effect.
    if (progress().getGameMode() != GameMode::FreePlay)
        broadcast(events::kTutorialControlUsed, std::string(events::kKeyTutorialItemUse));
    if (GameManager::isUserEvent()) {
        // A replayed story shows the use but spends nothing of the saved game.
        showResult();
    } else if (inventory().getItemCount(item_) > 0) {
        if (item_ == ItemKind::Boost)
            useBoost();
        else
            callRare();
    }
    // Runs last, because showResult needs this popup's parent to attach the result to. With no
    // stock outside a replay, the popup closes without using anything.
    close();
}

void MenuPopupItemLayer::useBoost()
{
    // One unit moves from the stock to the uses, and the uses drive the percentage in
    // addStockPart. Both are written before showResult, so the result popup is built from the new
    // counts.
    inventory().setItemCount(ItemKind::Boost, inventory().getItemCount(ItemKind::Boost) - 1);
    inventory().setItemUse(ItemKind::Boost, inventory().getItemUse(ItemKind::Boost) + 1);
    showResult();
    broadcast(events::kStatusRowChanged, 1);
    gameData().sendGatEvent(kGatBoostUsed);
}

void MenuPopupItemLayer::callRare()
{
    // The draw depends on the area being played, and the rare drawn then decides the stage it
    // appears in.
    const int rare = rarecall::drawRare(progress().getNowAreaNumber());
    const int stage = gameData().getRareStage(rare);
    rareProgress().incSaveRare(rare);
    inventory().setItemCount(ItemKind::RareCall, inventory().getItemCount(ItemKind::RareCall) - 1);
    // The event name is made for the rare's stage and the rare itself travels as the data. The
    // temporary string behind c_str() lives until the end of this statement, so it lasts for the
    // whole call.
    broadcast(events::areaEventName(events::kItemRare, stage).c_str(), rare);
    // Stage and rare are recorded before showResult, whose text names who came and where.
    rareProgress().setMessRareArea(stage);
    rareProgress().setMessRareNumber(rare);
    showResult();
    broadcast(events::kStatusRowChanged, 1);
    gameData().sendGatEvent(kGatRareCalled);
}

void MenuPopupItemLayer::showResult()
{
    // The result goes beside this popup and not inside it, so it stays when this one fades out and
    // is removed.
    eng::Node* parent = getParent();
    if (!parent) return;
    // At this popup's height, so it stands above whatever this popup stands above.
    if (MenuPopupItemUseLayer* result = MenuPopupItemUseLayer::create(item_))
        parent->addChild(result, getLocalZOrder());
}

void MenuPopupItemLayer::onClose()
{
    // The player's way out, with the mask check, sound and analytics. A close-all event calls
    // close directly and skips all three.
    if (closing_ || progress().isButtonMask(Progress::eMaskClose)) return;
    SoundManager::getInstance()->playClose();
    gameData().sendGatEvent(kGatClosed[toStored(item_) - 1]);
    close();
}

void MenuPopupItemLayer::close()
{
    if (closing_) return;
    closing_ = true;
    // Dropping the connections keeps peace and inventory changes from restyling a button that is
    // fading out.
    modelChanges_.clear();
    menu::fadeOutAndRemove(*this);
}
