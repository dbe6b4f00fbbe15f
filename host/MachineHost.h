#pragma once
// The host side of the bridge on this machine, for the desktop window and the
// headless run alike:
// - web addresses go to the engine's launcher (the system browser on the desktop,
//   a recorder headless), which accepts only http and https;
// - a social post is offered in a small sharing dialog; where there is no screen
//   the test script's queued answer decides (no answer: the post is declined). The
//   result reaches the game on the next frame through NativeLink::nativeSocialFinished;
// - analytics reports are appended as JSON lines to the writable directory (in the
//   browser they go to the page's console);
// - the density is the window's;
// - the banner and the wall button are house ads drawn over the game (HouseAdBoard),
//   the wall button over the button bar's "おすすめ" slot; the wall opens a
//   full-screen list of apps.

#include "engine/base/Geometry.h"
#include "host/AnalyticsLog.h"
#include "services/NativeHost.h"

class MachineHost : public NativeHost {
public:
    // Installs a MachineHost as the game's host.
    static void install();

    void launchUrl(const std::string& url) override;
    void launchTwitter(const std::string& text, const std::string& image, int first, int kind) override;
    void initAd() override;
    void bannerAdHidden(bool hidden) override;
    void wallAdOpenMenu() override;
    void initWall(int x, int y, int width, int height) override;
    void wallAdHidden(bool hidden) override;
    float getDeviceDensity() override;
    void initGoogleAnalytics() override;
    void sendAppView(const std::string& screen) override;
    void sendEvent(const std::string& category, const std::string& action, const std::string& label,
                   const std::string& value) override;

    [[nodiscard]] bool isAdReady() const { return adsReady_; }
    [[nodiscard]] bool isBannerHidden() const { return bannerHidden_; }
    [[nodiscard]] bool isWallHidden() const { return wallHidden_; }
    // In window pixels, as the game placed it.
    [[nodiscard]] const eng::Rect& getWallRect() const { return wallRect_; }
    [[nodiscard]] int getWallOpenings() const { return wallOpenings_; }

private:
    void openAnalytics();

    AnalyticsLog analytics_;
    bool adsReady_ = false;
    // Both wait for a screen to show them.
    bool bannerHidden_ = true;
    bool wallHidden_ = true;
    eng::Rect wallRect_;
    int wallOpenings_ = 0;
};
