/*
 * Passes the game's requests to whichever host is installed, and turns a successful social post
 * into an engine event. The forwarding calls fetch the host anew through getHost, so a new host
 * takes effect from the next call on.
 */
#include "services/NativeLink.h"

#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"

namespace {

std::shared_ptr<NativeHost>& installed()
{
    // Built on first use, so a request made before setHost meets the silent host and not a null
    // pointer.
    static std::shared_ptr<NativeHost> host = std::make_shared<NativeHost>();
    return host;
}

} // namespace

void NativeLink::setHost(std::shared_ptr<NativeHost> host)
{
    // The slot is never left null, because getHost dereferences it unchecked. A reference taken
    // from getHost earlier may dangle after this, since the link gives up its share of the old
    // host.
    installed() = host ? std::move(host) : std::make_shared<NativeHost>();
}

NativeHost& NativeLink::getHost() { return *installed(); }

void NativeLink::launchUrl(const std::string& url) { getHost().launchUrl(url); }

void NativeLink::launchTwitter(const std::string& text, const std::string& image, int first, int kind)
{
    getHost().launchTwitter(text, image, first, kind);
}

void NativeLink::initAd() { getHost().initAd(); }
void NativeLink::bannerAdHidden(bool hidden) { getHost().bannerAdHidden(hidden); }
void NativeLink::wallAdOpenMenu() { getHost().wallAdOpenMenu(); }
void NativeLink::initWall(int x, int y, int width, int height) { getHost().initWall(x, y, width, height); }
void NativeLink::wallAdHidden(bool hidden) { getHost().wallAdHidden(hidden); }
float NativeLink::getDeviceDensity() { return getHost().getDeviceDensity(); }
void NativeLink::initGoogleAnalytics() { getHost().initGoogleAnalytics(); }
void NativeLink::sendAppView(const std::string& screen) { getHost().sendAppView(screen); }

void NativeLink::sendEvent(const std::string& category, const std::string& action, const std::string& label,
                           const std::string& value)
{
    getHost().sendEvent(category, action, label, value);
}

void NativeLink::nativeSocialFinished(bool success, int first, int kind)
{
    if (!success) return;
    // SnsManager::grantPostReward looks these two keys up by name, so the spelling must stay the
    // same in both places.
    eng::ValueMap result{{"KEYUSER29", eng::Value(first)}, {"KEYUSER30", eng::Value(kind)}};
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kSocialFinishedEvent, std::move(result));
}
