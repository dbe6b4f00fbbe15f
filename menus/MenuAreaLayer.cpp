#include "menus/MenuAreaLayer.h"

#include "engine/base/CreateFunc.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "menus/MenuPopupLvUpLayer.h"
#include "menus/PriceTexts.h"
#include "services/SoundManager.h"
#include "state/GameManager.h"
#include "state/NumberFormat.h"
#include "state/Progress.h"
#include "state/ResourcesManager.h"
#include "widgets/GameEvents.h"
#include "widgets/HudParts.h"
#include "widgets/MenuParts.h"

namespace {

constexpr int kAnalyticsScreen = 2;
constexpr int kGatMenuClosed = 173;
constexpr int kGatRowButtonBase = 174; // + (area - 1) * 3
constexpr float kRowTextSize = 24.f;
constexpr float kRowButtonTitleSize = 28.f;
constexpr float kRowButtonTwoLineSize = 22.f;
// The row button's title stays inside its plate.
constexpr float kRowButtonTitleWidth = 176.f;

int areaOfRow(std::ptrdiff_t index) { return static_cast<int>(index) + MenuAreaLayer::kFirstArea; }

} // namespace

MenuAreaLayer* MenuAreaLayer::create() { return create_func<MenuAreaLayer>::create(); }

bool MenuAreaLayer::init()
{
    affordable_.fill(false);
    shownLevel_.fill(0);
    if (!initShutter("header_area.png", ResourcesManager::getInstance()->getTextMenuAreaTitle(), kAnalyticsScreen))
        return false;
    showHeldPeace();
    // A row follows the peace (what is missing) and its level as they change.
    const auto refresh = [this] {
        if (!GameManager::isUserEvent()) refreshRows();
    };
    modelChanges_.push_back(progress().changes().peace.connect([refresh](double) { refresh(); }));
    modelChanges_.push_back(progress().changes().level.connect([refresh](AreaNumber, int) { refresh(); }));
    return true;
}

bool MenuAreaLayer::isAreaOpen(int area)
{
    auto* rm = ResourcesManager::getInstance();
    return rm->isAreaClear(area) || area == rm->getNowAreaNumber();
}

bool MenuAreaLayer::isCloseAreaBlocked() const
{
    return ResourcesManager::getInstance()->isButtonMask(ResourcesManager::eMaskClose);
}

void MenuAreaLayer::onCloseAreaTouched() { ResourcesManager::getInstance()->sendGatEvent(kGatMenuClosed); }

std::ptrdiff_t MenuAreaLayer::numberOfCellsInTableView(eng::ui::TableView* /*table*/) { return kAreaCount; }

eng::ui::TableViewCell* MenuAreaLayer::tableCellAtIndex(eng::ui::TableView* /*table*/, std::ptrdiff_t index)
{
    auto* rm = ResourcesManager::getInstance();
    const int area = areaOfRow(index);
    const bool open = isAreaOpen(area);
    const eng::Size visible = visibleSize();

    auto* cell = eng::ui::TableViewCell::create();
    eng::Sprite* background = hud::frameSprite(open ? "btn_l_on.png" : "btn_l_off.png");
    background->setAnchorPoint({0.5f, 0.f});
    background->setPosition(visible.width / 2, 0);
    cell->addChild(background, 0, kRowBackgroundTag);

    const eng::Size b = background->getContentSize();
    const std::string name = open ? rm->getAreaName(area) : rm->getTextMenuAreaNotOpen();
    eng::Label* nameLabel = menu::addLabel(*background, name, kRowTextSize, menu::kCream, {30.f, b.height / 2 + 20},
                                           menu::Align::LEFT, kRowNameTag);
    // Clear of the level on the same line.
    menu::fitWidth(nameLabel, b.width / 2 - 30);
    menu::addLabel(*background, "", kRowTextSize, menu::kCream, {b.width / 2 + 70, b.height / 2 + 20},
                   menu::Align::RIGHT, kRowLevelTag);
    menu::addLabel(*background, "", kRowTextSize, menu::kCream, {b.width / 2 + 70, b.height / 2 - 20},
                   menu::Align::RIGHT, kRowRateTag);

    eng::ui::Button* button = menu::sheetButton("btn_s_on.png", "btn_s_off.png", "btn_s_off.png");
    // A drag that starts on the button still scrolls the list.
    button->setSwallowTouches(false);
    button->setPosition(b.width - button->getContentSize().width / 2 - 16, b.height / 2);
    button->setEnabled(open);
    button->addClickEventListener([this, area](eng::Ref*) { onRowButton(area); });
    background->addChild(button, 0, kRowButtonTag);
    showRowState(*background, static_cast<int>(index));
    return cell;
}

void MenuAreaLayer::showRowState(eng::Node& background, int index) const
{
    auto* rm = ResourcesManager::getInstance();
    const int area = areaOfRow(index);
    const bool open = isAreaOpen(area);
    if (auto* level = dynamic_cast<eng::Label*>(background.getChildByTag(kRowLevelTag)))
        level->setString(menu::formatInt("Lv %d", rm->getAreaLevel(area)));
    if (auto* rate = dynamic_cast<eng::Label*>(background.getChildByTag(kRowRateTag)))
        rate->setString(formatNumber(rm->getAreaSecCount(area), NumberStyle::Rate) + "/" + rm->getTextSecUnit());
    auto* button = dynamic_cast<eng::ui::Button*>(background.getChildByTag(kRowButtonTag));
    if (!button) return;
    const bool offersLevelUp = open && (affordable_[index] || (GameManager::isUserEvent() && area == 1));
    const std::string title = rowButtonTitle(area, open, offersLevelUp);
    // Two lines (the action and its price) take a smaller size to fit the button.
    const float size = title.find('\n') != std::string::npos ? kRowButtonTwoLineSize : kRowButtonTitleSize;
    if (button->getTitleText() != title) {
        menu::setButtonTitle(*button, title, size);
        menu::fitWidth(button->getTitleLabel(), kRowButtonTitleWidth);
    }
    // Short of peace the button looks spent but still opens the popup.
    button->setBright(offersLevelUp);
}

std::string MenuAreaLayer::rowButtonTitle(int area, bool open, bool offersLevelUp)
{
    auto* rm = ResourcesManager::getInstance();
    if (!open) return price_text::kAreaNotOpen;
    if (rm->getAreaLevel(area) >= kMaxLevel) return price_text::kTopLevel;
    const double price = rm->getAreaLevelUpCountNextLv(area);
    // A replayed tutorial levels up for free: no price to show.
    if (GameManager::isUserEvent()) return rm->getTextMenuAreaButtonLvup();
    if (offersLevelUp) return rm->getTextMenuAreaButtonLvup() + "\n" + price_text::cost(price);
    return price_text::missing(price, rm->getPeaceCount());
}

void MenuAreaLayer::onRowButton(int area)
{
    auto* rm = ResourcesManager::getInstance();
    if (isClosing()) return;
    if (area == 1 && (GameManager::isUserEvent() || GameManager::isEvent())) {
        if (rm->isButtonMask(ResourcesManager::eMaskLevelUp)) return;
        getEventDispatcher()->dispatchCustomEvent(events::kTutorialControlUsed,
                                                  std::string(events::kKeyTutorialLevelUp));
    }
    SoundManager::getInstance()->playOpen();
    rm->sendGatEvent((area - 1) * 3 + kGatRowButtonBase);
    if (MenuPopupLvUpLayer* popup = MenuPopupLvUpLayer::create(area)) addChild(popup);
}

void MenuAreaLayer::refreshRows()
{
    auto* rm = ResourcesManager::getInstance();
    const double peace = rm->getPeaceCount();
    // A row short of peace says how much is missing, so it follows every change.
    const bool peaceChanged = peace != shownPeace_;
    shownPeace_ = peace;
    for (int i = 0; i < kAreaCount; ++i) {
        const int area = areaOfRow(i);
        if (!isAreaOpen(area)) continue;
        const bool affordable = peace >= rm->getAreaLevelUpCountNextLv(area);
        const int level = rm->getAreaLevel(area);
        if (affordable == affordable_[i] && level == shownLevel_[i] && (affordable || !peaceChanged)) continue;
        affordable_[i] = affordable;
        shownLevel_[i] = level;
        // The row changes in place, so a finger already on its button keeps its press.
        if (eng::ui::TableViewCell* cell = getTable()->cellAtIndex(i))
            if (eng::Node* background = cell->getChildByTag(kRowBackgroundTag)) showRowState(*background, i);
    }
}
