/*
 * Holds the state of the house ads and mirrors each change to the ad record and the overlay layer.
 * Banner, wall and icon changes are stored before they are noted and redrawn, as both steps read
 * the new state. Full-screen ads go one at a time: later requests queue, and closing one runs its
 * callback before the queue moves on. The layer's buttons call back into this same board.
 */
#include "host/ads/HouseAdBoard.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "host/ads/AdStandInSettings.h"
#include "host/ads/HouseAdLayer.h"

HouseAdBoard& HouseAdBoard::getInstance()
{
    static HouseAdBoard board;
    return board;
}

bool HouseAdBoard::isDrawn() const { return AdStandInSettings::drawn(); }

void HouseAdBoard::setBannerReady()
{
    bannerReady_ = true;
    note("banner", "host", "", isBannerShown());
    redraw();
}

void HouseAdBoard::setBannerHidden(bool hidden)
{
    if (bannerHidden_ == hidden) return;
    bannerHidden_ = hidden;
    // Before the banner is ready, hiding or unhiding it changes nothing on screen, so no line is
    // written.
    if (bannerReady_) note("banner", "host", "", isBannerShown());
    redraw();
}

void HouseAdBoard::placeWall(const eng::Rect& rect)
{
    wallRect_ = rect;
    note("wall", "host", "", isWallShown());
    redraw();
}

void HouseAdBoard::setWallHidden(bool hidden)
{
    if (wallHidden_ == hidden) return;
    wallHidden_ = hidden;
    if (wallRect_) note("wall", "host", "", isWallShown());
    redraw();
}

int HouseAdBoard::addIcons(const std::string& spot, eng::Vec2 topLeft, int icons, float iconSize)
{
    const int viewId = nextViewId_++;
    icons_[viewId] = {spot, topLeft, icons, iconSize, false};
    return viewId;
}

void HouseAdBoard::setIconsVisible(int viewId, bool visible)
{
    const auto found = icons_.find(viewId);
    // Unknown ids and repeated values are ignored, which keeps duplicate lines out of the record.
    if (found == icons_.end() || found->second.visible == visible) return;
    found->second.visible = visible;
    note("icons", "i-mobile", found->second.spot, visible);
    redraw();
}

void HouseAdBoard::openFullScreen(FullScreen ad, std::function<void()> onClose)
{
    if (fullScreen_) {
        waiting_.emplace_back(std::move(ad), std::move(onClose));
        return;
    }
    note(ad.ad, ad.network, ad.spot, true);
    fullScreen_ = std::move(ad);
    onClose_ = std::move(onClose);
    redraw();
    if (!isDrawn()) {
        // Nobody could close what is not drawn: it closes on the next frame.
        eng::Director::getInstance()->getScheduler()->schedule(this, "house-ad-close", 0.f, 0, 0.f, false,
                                                               [this](float) { closeFullScreen(); });
    }
}

void HouseAdBoard::closeFullScreen()
{
    // Makes a second close harmless, for example when the scheduled close finds the ad already
    // gone.
    if (!fullScreen_) return;
    note(fullScreen_->ad, fullScreen_->network, fullScreen_->spot, false);
    fullScreen_.reset();
    // The callback is moved out and the board emptied before it runs, so a callback that opens
    // another ad gets it at once and its own callback is not overwritten.
    std::function<void()> onClose = std::move(onClose_);
    onClose_ = nullptr;
    redraw();
    if (onClose) onClose();
    // If the callback opened an ad, the queue waits for that one to close; otherwise the oldest
    // request opens, with its own note and, when undrawn, its own scheduled close.
    if (fullScreen_ || waiting_.empty()) return;
    auto [next, nextOnClose] = std::move(waiting_.front());
    waiting_.pop_front();
    openFullScreen(std::move(next), std::move(nextOnClose));
}

void HouseAdBoard::note(const std::string& ad, const std::string& network, const std::string& spot, bool shown)
{
    // Records whether drawing was on beside whether the ad was up, so a line can say shown but not
    // drawn.
    record_.note(ad, network, spot, shown, isDrawn());
}

void HouseAdBoard::redraw()
{
    auto* director = eng::Director::getInstance();
    // With no scene there is no game to draw over (the start, the program's end);
    // the next change draws everything.
    if (!director->getRunningScene()) return;
    // A layer that is no longer the director's overlay is replaced by a new one; show() rebuilds
    // its contents from the board, so nothing is lost.
    if (!layer_ || director->getOverlay() != layer_.get()) {
        layer_ = eng::Retained<HouseAdLayer>(HouseAdLayer::create());
        director->setOverlay(layer_.get());
    }
    layer_->setVisible(isDrawn());
    layer_->show(*this);
}

void HouseAdBoard::reset()
{
    // A close still pending from before would otherwise shut an ad opened after the reset.
    eng::Director::getInstance()->getScheduler()->unscheduleAll(this);
    bannerReady_ = false;
    bannerHidden_ = true;
    wallRect_.reset();
    wallHidden_ = true;
    icons_.clear();
    // Numbering starts over, so view ids handed out earlier must not be used again: they could
    // match new placements.
    nextViewId_ = 1;
    fullScreen_.reset();
    // The callbacks of the open and the waiting ads are dropped without being run.
    onClose_ = nullptr;
    waiting_.clear();
    if (layer_) {
        // Takes down the overlay only if it is this board's layer, leaving another owner's in
        // place.
        if (eng::Director::getInstance()->getOverlay() == layer_.get())
            eng::Director::getInstance()->setOverlay(nullptr);
        layer_.reset();
    }
}
