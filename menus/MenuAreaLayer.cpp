/*
 * Builds the table rows and keeps them in step with the peace and the area levels.
 * tableCellAtIndex creates a row's background, labels and button, then showRowState fills in their
 * texts, finding each child by its tag. Peace and level changes lead to refreshRows, which keeps
 * what it last saw in affordable_, shownLevel_ and shownPeace_ so that unchanged rows are left
 * alone. Nothing is bought here: onRowButton opens a popup for that, and the outcome comes back
 * through the same change signals.
 */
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
#include "state/GameData.h"
#include "state/GameManager.h"
#include "state/NumberFormat.h"
#include "state/ProductionRules.h"
#include "state/Progress.h"
#include "widgets/GameEvents.h"
#include "widgets/HudParts.h"
#include "widgets/MenuParts.h"

namespace {

constexpr int kAnalyticsScreen = 2;
constexpr int kGatMenuClosed = 173;
// Each area takes three consecutive numbers: area 3's row button sends (3 - 1) * 3 + 174 = 180,
// and its level-up popup sends 181 and 182.
constexpr int kGatRowButtonBase = 174; // + (area - 1) * 3
constexpr float kRowTextSize = 24.f;
constexpr float kRowButtonTitleSize = 28.f;
constexpr float kRowButtonTwoLineSize = 22.f;
// The row button's title stays inside its plate.
constexpr float kRowButtonTitleWidth = 176.f;

// Table rows count from 0 and areas from 1, so row 0 is area 1 and row 11 is area 12.
int areaOfRow(std::ptrdiff_t index) { return static_cast<int>(index) + MenuAreaLayer::kFirstArea; }

} // namespace

MenuAreaLayer* MenuAreaLayer::create() { return create_func<MenuAreaLayer>::create(); }

bool MenuAreaLayer::init()
{
    affordable_.fill(false);
    shownLevel_.fill(0);
    if (!initShutter("header_area.png", gameTexts().get(TextKey::MenuAreaTitle), kAnalyticsScreen)) return false;
    showHeldPeace();
    // A row follows the peace (what is missing) and its level as they change.
    const auto refresh = [this] {
        if (!GameManager::isUserEvent()) refreshRows();
    };
    // The lambdas capture this, so the connections are held in a member that lives as long as the
    // layer.
    modelChanges_.push_back(progress().changes().peace.connect([refresh](double) { refresh(); }));
    modelChanges_.push_back(progress().changes().level.connect([refresh](AreaNumber, int) { refresh(); }));
    return true;
}

bool MenuAreaLayer::isAreaOpen(int area)
{
    return progress().isAreaClear(area) || area == progress().getNowAreaNumber();
}

bool MenuAreaLayer::isCloseAreaBlocked() const { return progress().isButtonMask(Progress::eMaskClose); }

void MenuAreaLayer::onCloseAreaTouched() { gameData().sendGatEvent(kGatMenuClosed); }

std::ptrdiff_t MenuAreaLayer::numberOfCellsInTableView(eng::ui::TableView* /*table*/) { return kAreaCount; }

eng::ui::TableViewCell* MenuAreaLayer::tableCellAtIndex(eng::ui::TableView* /*table*/, std::ptrdiff_t index)
{
    const int area = areaOfRow(index);
    const bool open = isAreaOpen(area);
    const eng::Size visible = visibleSize();

    auto* cell = eng::ui::TableViewCell::create();
    eng::Sprite* background = hud::frameSprite(open ? "btn_l_on.png" : "btn_l_off.png");
    background->setAnchorPoint({0.5f, 0.f});
    background->setPosition(visible.width / 2, 0);
    cell->addChild(background, 0, kRowBackgroundTag);

    const eng::Size b = background->getContentSize();
    // A row that is not open hides the area's real name behind a general text.
    const std::string name = open ? gameData().getAreaName(area) : gameTexts().get(TextKey::MenuAreaNotOpen);
    eng::Label* nameLabel = menu::addLabel(*background, name, kRowTextSize, menu::kCream, {30.f, b.height / 2 + 20},
                                           menu::Align::LEFT, kRowNameTag);
    // Clear of the level on the same line.
    menu::fitWidth(nameLabel, b.width / 2 - 30);
    // The level and the rate start empty because showRowState writes them, both here and on later
    // refreshes.
    menu::addLabel(*background, "", kRowTextSize, menu::kCream, {b.width / 2 + 70, b.height / 2 + 20},
                   menu::Align::RIGHT, kRowLevelTag);
    menu::addLabel(*background, "", kRowTextSize, menu::kCream, {b.width / 2 + 70, b.height / 2 - 20},
                   menu::Align::RIGHT, kRowRateTag);

    eng::ui::Button* button = menu::sheetButton("btn_s_on.png", "btn_s_off.png", "btn_s_off.png");
    // A drag that starts on the button still scrolls the list.
    button->setSwallowTouches(false);
    button->setPosition(b.width - button->getContentSize().width / 2 - 16, b.height / 2);
    button->setEnabled(open);
    // The area is captured by value, since the local variable is gone by the time the button is
    // pressed.
    button->addClickEventListener([this, area](eng::Ref*) { onRowButton(area); });
    background->addChild(button, 0, kRowButtonTag);
    // Has to come after the labels and the button are added, because showRowState looks them up by
    // tag and skips those it does not find.
    showRowState(*background, static_cast<int>(index));
    return cell;
}

// Serves both a new row and one already on screen. It takes affordability from affordable_ instead
// of comparing prices itself, so that entry must be up to date before the call.
void MenuAreaLayer::showRowState(eng::Node& background, int index) const
{
    const int area = areaOfRow(index);
    const bool open = isAreaOpen(area);
    if (auto* level = dynamic_cast<eng::Label*>(background.getChildByTag(kRowLevelTag)))
        level->setString(menu::formatInt("Lv %d", progress().getAreaLevel(area)));
    if (auto* rate = dynamic_cast<eng::Label*>(background.getChildByTag(kRowRateTag)))
        rate->setString(formatNumber(productionRules().getAreaSecCount(area), NumberStyle::Rate) + "/" +
                        gameTexts().get(TextKey::SecUnit));
    auto* button = dynamic_cast<eng::ui::Button*>(background.getChildByTag(kRowButtonTag));
    if (!button) return;
    // During a replay refreshes are skipped, so affordable_ keeps the false set in init and area 1
    // is the one row offering a level-up.
    const bool offersLevelUp = open && (affordable_[index] || (GameManager::isUserEvent() && area == 1));
    const std::string title = rowButtonTitle(area, open, offersLevelUp);
    // Two lines (the action and its price) take a smaller size to fit the button.
    const float size = title.find('\n') != std::string::npos ? kRowButtonTwoLineSize : kRowButtonTitleSize;
    // An unchanged title is not set again, which also saves fitting its width again.
    if (button->getTitleText() != title) {
        menu::setButtonTitle(*button, title, size);
        menu::fitWidth(button->getTitleLabel(), kRowButtonTitleWidth);
    }
    // Short of peace the button looks spent but still opens the popup.
    button->setBright(offersLevelUp);
}

// The order of the checks decides the title: a closed area comes first, then the top level, then a
// replay, and only after those does the price matter.
std::string MenuAreaLayer::rowButtonTitle(int area, bool open, bool offersLevelUp)
{
    if (!open) return price_text::kAreaNotOpen;
    if (progress().getAreaLevel(area) >= kMaxLevel) return price_text::kTopLevel;
    const double price = productionRules().getAreaLevelUpCountNextLv(area);
    // A replayed tutorial levels up for free: no price to show.
    if (GameManager::isUserEvent()) return gameTexts().get(TextKey::MenuAreaButtonLvup);
    if (offersLevelUp) return gameTexts().get(TextKey::MenuAreaButtonLvup) + "\n" + price_text::cost(price);
    return price_text::missing(price, progress().getPeaceCount());
}

void MenuAreaLayer::onRowButton(int area)
{
    if (isClosing()) return;
    // The tutorial acts on area 1 alone. While its mask is set the press is dropped before any
    // sound, analytics event or popup; otherwise the waiting step is told that its control was
    // used.
    if (area == 1 && (GameManager::isUserEvent() || GameManager::isEvent())) {
        if (progress().isButtonMask(Progress::eMaskLevelUp)) return;
        getEventDispatcher()->dispatchCustomEvent(events::kTutorialControlUsed,
                                                  std::string(events::kKeyTutorialLevelUp));
    }
    SoundManager::getInstance()->playOpen();
    gameData().sendGatEvent((area - 1) * 3 + kGatRowButtonBase);
    if (MenuPopupLvUpLayer* popup = MenuPopupLvUpLayer::create(area)) addChild(popup);
}

// Goes through the open areas and redraws the rows whose button or level would look different.
// Closed areas are skipped, as their rows depend on neither the peace nor a price.
void MenuAreaLayer::refreshRows()
{
    const double peace = progress().getPeaceCount();
    // A row short of peace says how much is missing, so it follows every change.
    const bool peaceChanged = peace != shownPeace_;
    shownPeace_ = peace;
    for (int i = 0; i < kAreaCount; ++i) {
        const int area = areaOfRow(i);
        if (!isAreaOpen(area)) continue;
        const bool affordable = peace >= productionRules().getAreaLevelUpCountNextLv(area);
        const int level = progress().getAreaLevel(area);
        // With a price of 500, peace going from 600 to 650 leaves the row alone, because its title
        // shows the price. Going from 300 to 320 redraws it, because the missing amount shrinks
        // from 200 to 180.
        if (affordable == affordable_[i] && level == shownLevel_[i] && (affordable || !peaceChanged)) continue;
        // Stored before the cell is looked up, because showRowState reads it. It is kept even when
        // the row has no cell at the moment, so tableCellAtIndex builds that row from the current
        // value later.
        affordable_[i] = affordable;
        shownLevel_[i] = level;
        // The row changes in place, so a finger already on its button keeps its press.
        if (eng::ui::TableViewCell* cell = getTable()->cellAtIndex(i))
            if (eng::Node* background = cell->getChildByTag(kRowBackgroundTag)) showRowState(*background, i);
    }
}
