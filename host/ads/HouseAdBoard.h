#pragma once
// Everything the advertising of this machine shows, in one place: the host's
// banner and wall button, the i-mobile icon placements and the one full-screen
// advertisement that may be open (an interstitial, or the wall's list of apps).
// The stand-ins change it; it draws it as house ads from the game's own pictures
// over the game (HouseAdLayer, the director's overlay) and notes every change in
// the ad record. With drawing off (a setting or --no-ads) the layer stays hidden
// and a full-screen advertisement closes by itself on the next frame, so play
// carries on; everything else runs the same.
//
// Positions are design points (origin bottom-left), taken when a placement is made.

#include "engine/base/Geometry.h"
#include "engine/base/Retained.h"
#include "host/ads/AdRecord.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>

class HouseAdLayer;

class HouseAdBoard {
public:
    struct IconPlacement {
        std::string spot;
        eng::Vec2 topLeft;
        int icons = 1;
        float iconSize = 0.f;
        bool visible = false;
    };
    struct FullScreen {
        std::string ad; // "interstitial" or "wall_menu"
        std::string network;
        std::string spot;
    };

    static HouseAdBoard& getInstance();

    void setBannerReady();
    void setBannerHidden(bool hidden);
    void placeWall(const eng::Rect& rect);
    void setWallHidden(bool hidden);
    // A new icon placement (hidden); its view id.
    int addIcons(const std::string& spot, eng::Vec2 topLeft, int icons, float iconSize);
    void setIconsVisible(int viewId, bool visible);
    // Opens a full-screen advertisement over the game; `onClose` runs when the player
    // closes it. One asked for while another is open opens when that one closes.
    void openFullScreen(FullScreen ad, std::function<void()> onClose);
    void closeFullScreen();

    [[nodiscard]] bool isDrawn() const;
    [[nodiscard]] bool isBannerShown() const { return bannerReady_ && !bannerHidden_; }
    [[nodiscard]] bool isWallShown() const { return wallRect_.has_value() && !wallHidden_; }
    [[nodiscard]] const std::optional<eng::Rect>& getWallRect() const { return wallRect_; }
    [[nodiscard]] const std::map<int, IconPlacement>& getIcons() const { return icons_; }
    [[nodiscard]] const std::optional<FullScreen>& getFullScreen() const { return fullScreen_; }
    // Forgets everything (tests).
    void reset();

private:
    HouseAdBoard() = default;
    // Draws the board again, putting the layer back over the game when the director
    // lost it.
    void redraw();
    void note(const std::string& ad, const std::string& network, const std::string& spot, bool shown);

    bool bannerReady_ = false;
    // The banner and the wall button wait for a screen to show them.
    bool bannerHidden_ = true;
    std::optional<eng::Rect> wallRect_;
    bool wallHidden_ = true;
    std::map<int, IconPlacement> icons_;
    int nextViewId_ = 1;
    std::optional<FullScreen> fullScreen_;
    std::function<void()> onClose_;
    std::deque<std::pair<FullScreen, std::function<void()>>> waiting_;
    AdRecord record_;
    // Retained while it is the director's overlay.
    eng::Retained<HouseAdLayer> layer_;
};
