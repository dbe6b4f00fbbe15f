/*
 * Runs a sheet that slides up over a dimmed screen and holds a header, a scrolling list and a
 * close area. initShutter builds these parts in order, the panel first because the others are
 * placed from its size, and then starts the slide. A touch on the close area or the close-all
 * event leads to close(), which slides the panel back and removes the layer. Banner and wall ads
 * are hidden on opening, and outside an event the destructor shows them again.
 */
#include "menus/MenuShutterLayer.h"

#include "engine/action/Actions.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListener.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "menus/PriceTexts.h"
#include "menus/ScrollBarView.h"
#include "services/AdManager.h"
#include "services/SoundManager.h"
#include "state/AdCounters.h"
#include "state/GameData.h"
#include "state/GameManager.h"
#include "widgets/GameEvents.h"
#include "widgets/HeldPeaceStrip.h"
#include "widgets/HudParts.h"
#include "widgets/MenuParts.h"
#include "widgets/ModalLayer.h"

namespace {

constexpr const char* kPanelFile = "Images/other/shutter.png";
constexpr float kHeaderDrop = 68.f;
constexpr float kTableTopGap = 170.f;
constexpr float kTableTopGapWithoutHeader = 68.f;
constexpr float kTableBottomGap = 16.f;
constexpr int kInterstitialOnClose = 3;

} // namespace

MenuShutterLayer::~MenuShutterLayer()
{
    // The table refers to this layer as both data source and delegate, so both links are cut
    // before the layer is gone.
    if (table_) {
        table_->setDataSource(nullptr);
        table_->setDelegate(nullptr);
    }
    if (!GameManager::isEvent()) {
        AdManager::getInstance()->bannerAdHidden(false);
        AdManager::getInstance()->wallAdHidden(false);
    }
}

bool MenuShutterLayer::initShutter(const std::string& headerFrame, const std::string& title, int analyticsScreen)
{
    if (!Layer::init()) return false;
    // visible_ and tableTopGap_ must be set before addTable, which sizes the list from them and
    // already asks for cell sizes while loading.
    visible_ = eng::Director::getInstance()->getVisibleSize();
    analyticsScreen_ = analyticsScreen;
    tableTopGap_ = headerFrame.empty() ? kTableTopGapWithoutHeader : kTableTopGap;

    dim_ = ModalLayer::create(eng::Vec2::ZERO, 128);
    if (!dim_) return false;
    addChild(dim_);
    dim_->fadeIn(kDimSeconds);

    addPanel(headerFrame, title);
    addTable();
    addCloseArea();
    panel_->runAction(eng::MoveTo::create(kSlideSeconds, panelOpenPosition()));

    addCustomListener(events::kCloseAll, [this](eng::EventCustom*) { close(); });
    AdManager::getInstance()->bannerAdHidden(true);
    AdManager::getInstance()->wallAdHidden(true);
    return true;
}

bool MenuShutterLayer::initShutter(int analyticsScreen) { return initShutter("", "", analyticsScreen); }

void MenuShutterLayer::addPanel(const std::string& headerFrame, const std::string& title)
{
    panel_ = eng::Sprite::create(kPanelFile);
    // If the image cannot be loaded, an empty sprite takes its place, because the later code uses
    // panel_ without a check.
    if (!panel_) panel_ = eng::Sprite::create();
    // With this anchor the panel's position is the middle of its top edge, which is what
    // panelOpenPosition and panelHiddenPosition return.
    panel_->setAnchorPoint({0.5f, 1.f});
    panel_->setPosition(panelHiddenPosition());
    addChild(panel_);
    if (headerFrame.empty()) return;

    header_ = hud::frameSprite(headerFrame);
    header_->setAnchorPoint({0.5f, 1.f});
    header_->setPosition(visible_.width / 2, panel_->getContentSize().height - kHeaderDrop);
    panel_->addChild(header_);
    menu::addLabel(*header_, title, 28, menu::kBrown, {20.f, header_->getContentSize().height / 2 - 8});
}

// Call it after initShutter: it needs the finished panel, and whether a header exists decides
// where the strip goes.
void MenuShutterLayer::showHeldPeace()
{
    HeldPeaceStrip* strip = HeldPeaceStrip::create(price_text::kHeldCaption, 26, menu::kBrown);
    if (!strip) return;
    if (header_) {
        const eng::Size header = header_->getContentSize();
        // Clear of the flag at the header's right end.
        strip->setPosition(header.width - 64, header.height / 2 - 8);
        header_->addChild(strip);
        return;
    }
    // Left of the close tab, in the band above the list.
    strip->setPosition(visible_.width - kCloseAreaSize.width - 16, panel_->getContentSize().height - 48);
    panel_->addChild(strip);
}

void MenuShutterLayer::addTable()
{
    // The list fills what the gaps leave. If kPanelTopGap were 100, a visible height of 1136 with
    // a header would give 1136 - 100 - 170 - 16 = 850.
    const float height = visible_.height - kPanelTopGap - tableTopGap_ - kTableBottomGap;
    table_ = eng::ui::TableView::create(this, eng::Size(visible_.width, height));
    table_->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
    table_->setVerticalFillOrder(eng::ui::TableView::VerticalFillOrder::TOP_DOWN);
    table_->setDelegate(this);
    // In the open panel's coordinates the screen's bottom lies visible height minus kPanelTopGap
    // below the panel's top. This puts the list 16 above that edge, and its top tableTopGap_ below
    // the panel's top.
    table_->setPosition(0, panel_->getContentSize().height + kTableBottomGap - (visible_.height - kPanelTopGap));
    panel_->addChild(table_);
    table_->reloadData();
    scrollBar_ = ScrollBarView::create(table_, ScrollBarView::kVerticalInside);
}

void MenuShutterLayer::addCloseArea()
{
    // A child of the layer and not of the panel, so it does not slide: it waits at the open
    // panel's top right corner and takes touches while the panel is still moving.
    closeArea_ = eng::Node::create();
    closeArea_->setName("menu_close");
    closeArea_->setClosesOnBack(true);
    closeArea_->setContentSize(kCloseAreaSize);
    closeArea_->setAnchorPoint({1.f, 1.f});
    closeArea_->setPosition(visible_.width, visible_.height - kPanelTopGap);
    addChild(closeArea_);

    auto* touchListener = eng::EventListenerTouchOneByOne::create();
    touchListener->setSwallowTouches(true);
    touchListener->onTouchBegan = [this](eng::Touch* touch, eng::Event*) {
        return closeAreaTouchBegan(touch->getLocation());
    };
    // Bound to the close area, it goes with it.
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener, closeArea_);
}

// Returns true only for a touch that closes the menu, which the listener then swallows. Others are
// declined, so further listeners can have them. The edges count as inside.
bool MenuShutterLayer::closeAreaTouchBegan(const eng::Vec2& worldPoint)
{
    if (closing_ || isCloseAreaBlocked()) return false;
    const eng::Vec2 local = closeArea_->convertToNodeSpace(worldPoint);
    if (local.x < 0 || local.y < 0 || local.x > kCloseAreaSize.width || local.y > kCloseAreaSize.height) return false;
    SoundManager::getInstance()->playClose();
    // Runs before close(), so closing_ is still false in this call.
    onCloseAreaTouched();
    close();
    // Requested only for a touch, not when the close-all event closes the menu. The layer still
    // exists here, as close() removes it only after the slide.
    adCounters().reqAdInter(kInterstitialOnClose);
    return true;
}

void MenuShutterLayer::close()
{
    if (closing_) return;
    closing_ = true;
    stopAllActions();
    // Stops an opening slide still under way; otherwise two moves would pull the panel in opposite
    // directions. The way back starts from wherever the panel is.
    panel_->stopAllActions();
    dim_->fadeOut(kDimSeconds);
    // The sequence runs on the layer, so RemoveSelf removes the whole menu, while TargetedAction
    // applies the move to the panel alone.
    runAction(eng::Sequence::create(
        eng::TargetedAction::create(panel_, eng::MoveTo::create(kSlideSeconds, panelHiddenPosition())),
        eng::RemoveSelf::create()));
}

void MenuShutterLayer::onEnter()
{
    Layer::onEnter();
    if (!GameManager::isEvent()) gameData().sendGatScnen(analyticsScreen_);
}

void MenuShutterLayer::onExit()
{
    if (!GameManager::isEvent()) gameData().sendGatScnen(1);
    Layer::onExit();
}

// Every row has the same size, so the index plays no part.
eng::Size MenuShutterLayer::tableCellSizeForIndex(eng::ui::TableView* /*table*/, std::ptrdiff_t /*index*/)
{
    return {visible_.width, kRowHeight};
}

void MenuShutterLayer::scrollViewDidScroll(eng::ui::ScrollView* /*view*/)
{
    // addTable sets the delegate and loads the table before it creates the bar, so a scroll
    // reported in between finds none.
    if (scrollBar_) scrollBar_->refresh();
}

eng::Vec2 MenuShutterLayer::panelOpenPosition() const { return {visible_.width / 2, visible_.height - kPanelTopGap}; }

// Lowers the top edge by the panel's full height. The panel leaves the screen entirely only if it
// is at least as tall as the visible height minus kPanelTopGap: 1136 - 100 - 1036 = 0 puts its top
// at the bottom edge.
eng::Vec2 MenuShutterLayer::panelHiddenPosition() const
{
    return {visible_.width / 2, visible_.height - kPanelTopGap - panel_->getContentSize().height};
}
