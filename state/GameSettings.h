#pragma once
// The settings of this build, read once from "settings.plist" at the resource root:
// the reward code, the address of the maker's page and the advertising networks'
// identifiers, and how this machine's stand-in ad networks behave. The ad identifiers and the page address fall back to
// the values the file ships with; the reward code and the nend keys are only in the file, so without it no reward code
// is accepted and nend is not set up.

#include <array>
#include <string>

class GameSettings {
public:
    static constexpr const char* kFileName = "settings.plist";

    // Read on first use.
    static const GameSettings& get();
    // Reads the file again (tests, after pointing the resource root elsewhere).
    static void reload();

    // True only for the configured code, compared whole and case-sensitive; never true
    // when no code is configured.
    [[nodiscard]] bool isRewardCode(const std::string& entered) const;
    [[nodiscard]] const std::string& getMakerUrl() const { return makerUrl_; }

    // i-mobile: publisher and media ids, the two icon spots, and the full-screen
    // spots 1 … 4 followed by the exit spot (six-digit texts).
    [[nodiscard]] const std::string& getImobilePublisherId() const { return imobilePublisherId_; }
    [[nodiscard]] const std::string& getImobileMediaId() const { return imobileMediaId_; }
    [[nodiscard]] const std::string& getImobileIconSpot() const { return imobileIconSpot_; }
    [[nodiscard]] const std::string& getImobileIconMenuSpot() const { return imobileIconMenuSpot_; }
    [[nodiscard]] const std::array<std::string, 5>& getImobileInterSpots() const { return imobileInterSpots_; }
    // nend: spots 1 … 4 and the API key of each.
    [[nodiscard]] const std::array<std::string, 4>& getNendSpots() const { return nendSpots_; }
    [[nodiscard]] const std::array<std::string, 4>& getNendApiKeys() const { return nendApiKeys_; }

    // The player's own choice of the settings file (preferences.plist) that stands
    // over "ads_drawn".
    static constexpr const char* kAdsShownPreference = "ads_shown";

    // The stand-in ad networks: whether they draw (the player's choice first), how long a spot takes to load
    // (seconds of game time) and how loads fail ("none", "imobile:REASON", "nend:N").
    [[nodiscard]] bool areAdsDrawn() const;
    [[nodiscard]] float getAdLoadSeconds() const { return adLoadSeconds_; }
    [[nodiscard]] const std::string& getAdFailure() const { return adFailure_; }

    // Whether a return after a long absence shows what happened meanwhile: the
    // player's choice in preferences.plist under this key (the options screen writes
    // it), else this file's value under the same key, else yes.
    static constexpr const char* kWelcomeBackKey = "welcome_back";
    static bool isWelcomeBackOn();

private:
    GameSettings();
    void read();

    std::string rewardCode_;
    std::string makerUrl_;
    std::string imobilePublisherId_;
    std::string imobileMediaId_;
    std::string imobileIconSpot_;
    std::string imobileIconMenuSpot_;
    std::array<std::string, 5> imobileInterSpots_;
    std::array<std::string, 4> nendSpots_;
    std::array<std::string, 4> nendApiKeys_;
    bool adsDrawn_ = true;
    float adLoadSeconds_ = 1.5f;
    std::string adFailure_;
    bool welcomeBack_ = true;
};
