#pragma once
// What the game asks of the program that hosts it: web links, social posts, the
// banner and wall advertising, the display density and analytics reports. The
// desktop and headless hosts implement it (host/); every call is optional, and a
// host that does not serve one simply ignores it (the defaults below).

#include <string>

class NativeHost {
public:
    virtual ~NativeHost() = default;

    virtual void launchUrl(const std::string& /*url*/) {}
    // Offers a post of `text` with the packaged `image`; the host answers later through
    // NativeLink::nativeSocialFinished with the same `first` and `kind`.
    virtual void launchTwitter(const std::string& /*text*/, const std::string& /*image*/, int /*first*/, int /*kind*/)
    {
    }
    virtual void initAd() {}
    virtual void bannerAdHidden(bool /*hidden*/) {}
    virtual void wallAdOpenMenu() {}
    virtual void initWall(int /*x*/, int /*y*/, int /*width*/, int /*height*/) {}
    virtual void wallAdHidden(bool /*hidden*/) {}
    virtual float getDeviceDensity() { return 1.0f; }
    virtual void initGoogleAnalytics() {}
    virtual void sendAppView(const std::string& /*screen*/) {}
    virtual void sendEvent(const std::string& /*category*/, const std::string& /*action*/, const std::string& /*label*/,
                           const std::string& /*value*/)
    {
    }
};
