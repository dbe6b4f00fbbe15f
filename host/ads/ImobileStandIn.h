#pragma once
// This machine's i-mobile module: icon placements and full-screen spots drawn as
// house ads (HouseAdBoard). A full-screen spot loads a while after it is
// registered and reports "SUCCES" or, when told to fail, "FAIL" with the reason,
// asking again a while later as the network's module does; a loaded spot stays
// loaded. Showing a spot that has not loaded reports "FAIL" with AD_NOT_READY.

#include "services/AdNetworks.h"

#include <set>
#include <string>

class ImobileStandIn : public ImobileModule {
public:
    void registerSpotInline(const std::string& publisherId, const std::string& mediaId,
                            const std::string& spotId) override;
    int show(const std::string& spotId, int adType, float left, float top, const ImobileIconParams& params) override;
    void setVisibility(int viewId, bool visible) override;
    void registerSpotFullScreen(const std::string& publisherId, const std::string& mediaId,
                                const std::string& spotId) override;
    void show(const std::string& spotId) override;

private:
    void startLoading(const std::string& spotId, float seconds);
    void finishLoading(const std::string& spotId);
    static void report(const std::string& type, const std::string& spotId, const std::string& reason);

    std::set<std::string> inlineSpots_;
    std::set<std::string> loaded_;
};
