#pragma once
// This machine's nend module: a spot loads a while after it is created and reports
// status 0, or the status it was told to fail with (1 … 4); a loaded spot shows as
// a full-screen house ad (HouseAdBoard) and reports the showing.

#include "services/AdNetworks.h"

#include <set>
#include <string>

class NendStandIn : public NendModule {
public:
    void createNADInterstitial(const std::string& apiKey, const std::string& spotId) override;
    void showNADInterstitialView(const std::string& spotId) override;

    // Show results: shown, or not loaded.
    static constexpr int kShown = 0;
    static constexpr int kNotLoaded = 1;

private:
    void finishLoading(const std::string& spotId);

    std::set<std::string> loaded_;
};
