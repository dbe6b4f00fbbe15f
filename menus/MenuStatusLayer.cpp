#include "menus/MenuStatusLayer.h"

#include "app/GameEvents.h"
#include "engine/action/Actions.h"
#include "engine/base/CreateFunc.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/Touch.h"
#include "engine/platform/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/WidgetTouch.h"
#include "menus/ModalLayer.h"
#include "menus/ScrollBarView.h"
#include "services/AdManager.h"
#include "services/SoundManager.h"
#include "state/GameManager.h"
#include "state/ResoucesManager.h"

namespace {

constexpr const char* kShutter = "Images/other/shutter.png";
constexpr float kCloseAreaWidth = 166.f;
constexpr float kCloseAreaHeight = 58.f;
constexpr int kCloseAdRequest = 3;
constexpr int kGatMenuScreen = 4;
constexpr int kGatMainScreen = 1;

// Cells of the statistics and the history, and the fixed header rows.
constexpr int kBonusCell = 0;
constexpr int kItemCell = 1;
constexpr int kTotalPeaceCell = 3;
constexpr int kEnemyCountCell = 6;
constexpr int kEnemyAttackCell = 7;
constexpr int kHistoryCell = 12;

} // namespace

MenuStatusLayer* MenuStatusLayer::create() { return create_func<MenuStatusLayer>::create(); }

MenuStatusLayer::~MenuStatusLayer()
{
    auto* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    for (auto* listener : listeners_)
        dispatcher->removeEventListener(listener);
    if (table_) {
        table_->setDataSource(nullptr);
        table_->setDelegate(nullptr);
    }
    if (!GameManager::isEvent()) AdManager::getInstance()->fieldAdsHidden(false);
}

bool MenuStatusLayer::init()
{
    if (!Layer::init()) return false;
    visible_ = eng::Director::getInstance()->getVisibleSize();
    bonusSeconds_ = ResoucesManager::getInstance()->getTwitterRestTime();
    dim_ = ModalLayer::create({0.f, 0.f}, 128);
    if (dim_) {
        addChild(dim_);
        dim_->fadeIn(kDimSeconds);
    }
    addPanel();
    addCloseArea();
    listen();
    // The icons too: nothing of the advertising stands over the menu.
    AdManager::getInstance()->fieldAdsHidden(true);
    scheduleUpdate();
    return true;
}

float MenuStatusLayer::cellHeight(int index)
{
    auto* rm = ResoucesManager::getInstance();
    const bool review = rm->isReview();
    switch (index) {
    case kBonusCell: return review ? 80.f : 150.f;
    case kItemCell: {
        float height = 3 * kItemRowHeight;
        if (review) return height;
        height += kPostRowHeight + kAppsRowHeight;
        if (rm->getGameFlag(7) == 0) height += kReservationRowHeight;
        return height;
    }
    case 2: return 100.f;
    case kHistoryCell: return 260.f;
    default: return 28.f;
    }
}

void MenuStatusLayer::addPanel()
{
    panel_ = eng::Sprite::create(kShutter);
    if (!panel_) panel_ = eng::Sprite::create();
    panel_->setAnchorPoint({0.5f, 1.f});
    const float panelHeight = panel_->getContentSize().height;
    const float openTop = visible_.height - kHudHeight;
    panel_->setPosition(visible_.width / 2.f, openTop - panelHeight);
    panel_->runAction(eng::MoveTo::create(kSlideSeconds, {visible_.width / 2.f, openTop}));
    addChild(panel_);

    const eng::Size listSize(visible_.width, openTop - kListTopGap - kListBottomGap);
    table_ = eng::ui::TableView::create(this, listSize);
    table_->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
    table_->setVerticalFillOrder(eng::ui::TableView::VerticalFillOrder::TOP_DOWN);
    table_->setDelegate(this);
    table_->setPosition(0.f, panelHeight + kListBottomGap - openTop);
    panel_->addChild(table_);
    table_->reloadData();
    scrollBar_ = ScrollBarView::create(table_, ScrollBarView::kVerticalInside);
}

void MenuStatusLayer::addCloseArea()
{
    eng::Node* area = eng::Node::create();
    area->setContentSize({kCloseAreaWidth, kCloseAreaHeight});
    area->setAnchorPoint({1.f, 1.f});
    area->setPosition(visible_.width, visible_.height - kHudHeight);
    addChild(area, 1, kCloseAreaTag);
    eng::ui::TouchHandlers handlers;
    handlers.began = [this, area](eng::Touch* touch) {
        if (closing_ || !eng::ui::hitsContent(area, touch->getLocation())) return false;
        auto* rm = ResoucesManager::getInstance();
        if (rm->isButtonMask(ResoucesManager::eMaskClose)) return true;
        SoundManager::getInstance()->playClose();
        close();
        rm->reqAdInter(kCloseAdRequest);
        return true;
    };
    eng::ui::attachTouchListener(area, std::move(handlers), true);
}

void MenuStatusLayer::listen()
{
    auto* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    listeners_.push_back(dispatcher->addCustomEventListener(
        events::kRefreshMenuCell,
        [this](eng::EventCustom* event) {
            const int index = event->getPayload().getInt();
            if (index == -1) {
                table_->reloadData();
                if (scrollBar_) scrollBar_->refresh();
            } else {
                refreshCell(index);
            }
        },
        1));
    listeners_.push_back(dispatcher->addCustomEventListener(
        events::kCloseAll, [this](eng::EventCustom*) { close(); }, 1));
}

void MenuStatusLayer::onEnter()
{
    Layer::onEnter();
    if (!GameManager::isEvent()) ResoucesManager::getInstance()->sendGatScnen(kGatMenuScreen);
}

void MenuStatusLayer::onExit()
{
    if (!GameManager::isEvent()) ResoucesManager::getInstance()->sendGatScnen(kGatMainScreen);
    Layer::onExit();
}

void MenuStatusLayer::close()
{
    if (closing_) return;
    closing_ = true;
    stopAllActions();
    unscheduleUpdate();
    if (dim_) dim_->fadeOut(kDimSeconds);
    panel_->stopAllActions();
    const float panelHeight = panel_->getContentSize().height;
    const eng::Vec2 down(visible_.width / 2.f, visible_.height - kHudHeight - panelHeight);
    // The layer goes once the dim has faded too.
    panel_->runAction(eng::MoveTo::create(kSlideSeconds, down));
    runAction(eng::Sequence::create(eng::DelayTime::create(kDimSeconds), eng::RemoveSelf::create()));
}

void MenuStatusLayer::update(float /*dt*/)
{
    auto* rm = ResoucesManager::getInstance();
    if (const double total = rm->getPeaceTotal(); total != peaceTotal_) {
        peaceTotal_ = total;
        refreshCell(kTotalPeaceCell);
    }
    if (const int in = rm->getEnemyIn(); in != enemyIn_) {
        enemyIn_ = in;
        refreshCell(kEnemyCountCell);
        refreshCell(kHistoryCell);
    }
    if (const int attack = rm->getEnemyAttack(); attack != enemyAttack_) {
        enemyAttack_ = attack;
        refreshCell(kEnemyAttackCell);
    }
    if (const int seconds = rm->getTwitterRestTime(); seconds != bonusSeconds_) {
        bonusSeconds_ = seconds;
        refreshCell(kBonusCell);
    }
}

void MenuStatusLayer::refreshCell(int index)
{
    if (index >= 0 && index < kCellCount) table_->updateCellAtIndex(index);
}

// ---- The list ----------------------------------------------------------------------

std::ptrdiff_t MenuStatusLayer::numberOfCellsInTableView(eng::ui::TableView* /*table*/) { return kCellCount; }

eng::Size MenuStatusLayer::tableCellSizeForIndex(eng::ui::TableView* /*table*/, std::ptrdiff_t index)
{
    return {visible_.width, cellHeight(static_cast<int>(index))};
}

eng::ui::TableViewCell* MenuStatusLayer::tableCellAtIndex(eng::ui::TableView* /*table*/, std::ptrdiff_t index)
{
    auto* cell = eng::ui::TableViewCell::create();
    eng::Node* content = nullptr;
    if (index == kBonusCell)
        content = makeCell0();
    else if (index == kItemCell)
        content = makeCell1();
    else if (index == kHistoryCell)
        content = makeCell3();
    else
        content = makeCell2(static_cast<int>(index));
    if (content) cell->addChild(content);
    return cell;
}

void MenuStatusLayer::scrollViewDidScroll(eng::ui::ScrollView* /*view*/)
{
    if (scrollBar_) scrollBar_->refresh();
}
