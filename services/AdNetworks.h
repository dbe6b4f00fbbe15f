#pragma once
// The two advertising networks' engine modules as the game sees them: i-mobile for
// the icon placements and four full-screen spots plus the exit spot, nend for four
// interstitial spots. The modules answer later, on the main thread, through the
// custom events named below. A program installs the modules it has (host/ads/ has
// stand-ins for this machine); until then every call is ignored and nothing loads.

#include <memory>
#include <string>

// How the icons of a placement look; -1 leaves a size to the module.
struct ImobileIconParams {
    int iconNumber = 1;
    int iconSize = -1;
    bool iconTitleEnable = false;
    std::string iconTitleFontColor = "#FFFFFF";
    int iconTitleFontSize = -1;
    int iconTitleOffset = -1;
    bool iconTitleShadowEnable = false;
    std::string iconTitleShadowColor = "#000000";
    int iconTitleShadowDx = -1;
    int iconTitleShadowDy = -1;
    int iconViewLayoutWidth = -1;
};

class ImobileModule {
public:
    virtual ~ImobileModule() = default;

    // Prepares an inline (icon) spot.
    virtual void registerSpotInline(const std::string& /*publisherId*/, const std::string& /*mediaId*/,
                                    const std::string& /*spotId*/)
    {
    }
    // Places the icons of an inline spot at (left, top) in device-independent points
    // from the top left of the screen; the id of the placement's view.
    virtual int show(const std::string& /*spotId*/, int /*adType*/, float /*left*/, float /*top*/,
                     const ImobileIconParams& /*params*/)
    {
        return 0;
    }
    virtual void setVisibility(int /*viewId*/, bool /*visible*/) {}
    // Starts loading a full-screen spot; the result comes as kImobileInterResult.
    virtual void registerSpotFullScreen(const std::string& /*publisherId*/, const std::string& /*mediaId*/,
                                        const std::string& /*spotId*/)
    {
    }
    // Shows a full-screen spot; closing it posts kImobileInterClose.
    virtual void show(const std::string& /*spotId*/) {}

    // {"TYPE": "SUCCES" | "FAIL", "SPOTID": six digits, "REASON": why it failed}
    static constexpr const char* kImobileInterResult = "EVENTLISTENER_IMOBILE_INTER_RESULT_";
    // The spot id of the interstitial that was closed.
    static constexpr const char* kImobileInterClose = "EVENTLISTENER_IMOBILE_INTER_CLOSE_";
};

class NendModule {
public:
    virtual ~NendModule() = default;

    // Starts loading a spot; the result comes as kNendLoadResult.
    virtual void createNADInterstitial(const std::string& /*apiKey*/, const std::string& /*spotId*/) {}
    // Shows a loaded spot; the outcome comes as kNendShowResult.
    virtual void showNADInterstitialView(const std::string& /*spotId*/) {}

    // {"STATUS": 0 loaded, 1 … 4 the reason it did not, "SPOTID": the spot as a number}
    static constexpr const char* kNendLoadResult = "NEND_INTERSTITIAL_DELEGATE_LOAD_RESULT_WITH_SPOTID_NOTIFICATION";
    static constexpr const char* kNendShowResult = "NEND_INTERSTITIAL_DELEGATE_SHOW_RESULT_NOTIFICATION";
};

// The installed modules; null installs the silent ones. The holder keeps them alive.
class AdNetworks {
public:
    static void setImobile(std::shared_ptr<ImobileModule> module);
    static void setNend(std::shared_ptr<NendModule> module);
    static ImobileModule& imobile();
    static NendModule& nend();
};
