#pragma once
// The game's calls to its host program (web links, social posts, advertising,
// density, analytics), forwarded to the installed NativeHost, and the host's one
// call back: the result of a social post.

#include "services/NativeHost.h"

#include <memory>
#include <string>

class NativeLink {
public:
    // Installs the host that serves the calls below; null installs the silent host
    // (every call ignored, density 1.0). The link keeps the host alive.
    static void setHost(std::shared_ptr<NativeHost> host);
    static NativeHost& getHost();

    static void launchUrl(const std::string& url);
    static void launchTwitter(const std::string& text, const std::string& image, int first, int kind);
    static void initAd();
    static void bannerAdHidden(bool hidden);
    static void wallAdOpenMenu();
    static void initWall(int x, int y, int width, int height);
    static void wallAdHidden(bool hidden);
    static float getDeviceDensity();
    static void initGoogleAnalytics();
    static void sendAppView(const std::string& screen);
    static void sendEvent(const std::string& category, const std::string& action, const std::string& label,
                          const std::string& value);

    static bool isiPad() { return false; }
    static bool isNetwork() { return true; }
    // Spelled getVersionNnmber and launchUrlEncording before.
    static std::string getVersionNumber() { return {}; }
    static void launchUrlEncoding(const std::string& /*a*/, const std::string& /*b*/) {}

    // Called by the host on the main thread when a post ends. Success dispatches
    // "6A89POP989" with {"KEYUSER29": first, "KEYUSER30": kind}; failure does nothing.
    static void nativeSocialFinished(bool success, int first, int kind);

    static constexpr const char* kSocialFinishedEvent = "6A89POP989";
};
