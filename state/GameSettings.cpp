/*
 * Keeps one settings object, created by the first get(), and fills it from the plist through small
 * readers that each take a fallback. reload() reads into the same object, so references from get()
 * stay valid and show the new values. The welcome-back and ad-drawing switches also ask the
 * player's preferences at each call, with the file's value as the default.
 */
#include "state/GameSettings.h"

#include "engine/io/FileUtils.h"
#include "engine/io/Plist.h"
#include "engine/platform/PlayerSettings.h"

namespace {

GameSettings*& instance()
{
    static GameSettings* settings = nullptr;
    return settings;
}

// The fallback stands in only for a missing key; a key present with an empty text keeps that empty
// text.
std::string text(const eng::ValueMap& settings, const char* key, const char* fallback = "")
{
    const auto found = settings.find(key);
    return found == settings.end() ? fallback : found->second.asString();
}

template <size_t N>
void texts(const eng::ValueMap& settings, const char* key, std::array<std::string, N>& out,
           const std::array<const char*, N>& fallback)
{
    const auto found = settings.find(key);
    const eng::ValueVector empty;
    const auto& values = found == settings.end() ? empty : found->second.asValueVector();
    // Fills up entry by entry: three spots in the file for an array of five leave the last two to
    // the fallback, and entries beyond N are ignored.
    for (size_t i = 0; i < N; ++i)
        out[i] = i < values.size() ? values[i].asString() : fallback[i];
}

bool flag(const eng::ValueMap& settings, const char* key, bool fallback)
{
    const auto found = settings.find(key);
    return found == settings.end() ? fallback : found->second.asBool();
}

// Seconds from the file, kept to what makes sense for a load.
float seconds(const eng::ValueMap& settings, const char* key, float fallback)
{
    constexpr float kLongest = 600.f;
    const auto found = settings.find(key);
    if (found == settings.end()) return fallback;
    const float value = found->second.asFloat();
    // A value out of range gives the fallback, not the nearest limit: 601 for "ads_load_seconds"
    // reads as 1.5. NaN fails the comparisons and falls back too.
    return value >= 0.f && value <= kLongest ? value : fallback;
}

} // namespace

const GameSettings& GameSettings::get()
{
    if (!instance()) instance() = new GameSettings();
    return *instance();
}

void GameSettings::reload()
{
    // Without an object get() is enough, because the constructor already reads the file.
    if (instance()) {
        instance()->read();
    } else {
        get();
    }
}

GameSettings::GameSettings() { read(); }

void GameSettings::read()
{
    const auto settings = eng::plist::readFile(eng::FileUtils::getInstance().fullPathForFilename(kFileName));
    rewardCode_ = text(settings, "reward_code");
    makerUrl_ = text(settings, "maker_url", "https://peace.example.org/");
    imobilePublisherId_ = text(settings, "imobile_publisher_id", "34816");
    imobileMediaId_ = text(settings, "imobile_media_id", "135179");
    imobileIconSpot_ = text(settings, "imobile_icon_spot", "342407");
    imobileIconMenuSpot_ = text(settings, "imobile_icon_menu_spot", "342408");
    texts<5>(settings, "imobile_inter_spots", imobileInterSpots_, {"342409", "342410", "342411", "342412", "342413"});
    texts<4>(settings, "nend_inter_spots", nendSpots_, {"213206", "213207", "213208", "213209"});
    texts<4>(settings, "nend_api_keys", nendApiKeys_, {"", "", "", ""});
    adsDrawn_ = flag(settings, "ads_drawn", true);
    adLoadSeconds_ = seconds(settings, "ads_load_seconds", 1.5f);
    adFailure_ = text(settings, "ads_fail", "none");
    welcomeBack_ = flag(settings, kWelcomeBackKey, true);
}

bool GameSettings::isWelcomeBackOn()
{
    return eng::platform::PlayerSettings::current().getFlag(kWelcomeBackKey, get().welcomeBack_);
}

bool GameSettings::isRewardCode(const std::string& entered) const
{
    // A missing code is held as an empty text, which an empty entry would equal; hence the first
    // test.
    return !rewardCode_.empty() && entered == rewardCode_;
}

bool GameSettings::areAdsDrawn() const
{
    return eng::platform::PlayerSettings::current().getFlag(kAdsShownPreference, adsDrawn_);
}
