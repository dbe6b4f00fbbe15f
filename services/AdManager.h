#pragma once
// Advertising set-up, the screens' hiding and showing of the placements, the
// interstitial decision and the back-key exit. The banner and the wall button are
// the host's (NativeLink); the icon placements and the interstitials are the ad
// networks' modules (AdNetworks).
//
// Interstitials are requested by kind (1 … 9) through AdCounters::reqAdInter;
// the main scene hands one request a frame, in free play, to interCheckOpen, which
// shows the kind's spot when its stored counter says so and the spot has loaded. A
// due request whose spot has not loaded goes back into the queue uncounted.
//
// Created on first use and kept for the life of the process.

#include "engine/event/Event.h"
#include "engine/event/ListenerRegistration.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace eng {
class EventCustom;
class Node;
} // namespace eng

class AdManager {
public:
    static AdManager* getInstance();

    // Once per start, after the new-game check: the host's banner, the two icon
    // placements (hidden), the i-mobile and nend interstitials, the wall button.
    void initAd();

    // Screens that cover the field hide the placements while open and show them
    // again when they close.
    void bannerAdHidden(bool hide);
    void wallAdHidden(bool hide);
    // The icons show only when asked to and never in the review build.
    void iconAdHidden(bool hide);
    void iconMenuAdHidden(bool hide);
    // The banner, the icons and the wall button together, as the screens that
    // cover the whole field hide and show them.
    void fieldAdsHidden(bool hide);
    // The other-apps entry of the status menu.
    void wallAdOpenMenu();
    // Decides whether a queued interstitial request of `kind` (1 … 9) shows now.
    void interCheckOpen(int kind);

    // nend spots load one at a time; nothing happens for a spot loaded or loading.
    void loadNendInter(const std::string& spot);
    void nendInterShow(const std::string& spot);
    void loadiMobileInter(const std::string& spot);
    void iMobileInterShow(const std::string& spot);

    // The back key of `node`'s screen leads to the exit; replaces an earlier binding.
    void setKeyReleased(eng::Node* node);
    void removeKeyReleased();
    // The back key starts the exit once: the exit interstitial, and when it closes
    // the save and the end of the program (at once when the spot has not loaded,
    // so a player can always leave). Every later key does nothing. When the save
    // fails the game stays open (kExitSaveFailedEvent tells the screens), and the
    // next back key tries the exit again without the interstitial.
    void onKeyReleased(eng::KeyCode code, eng::Event* event);
    static constexpr const char* kExitSaveFailedEvent = "ExitSaveFailed";
    // Why the latest exit was refused (its save failed), once; empty when none was.
    std::string takeExitRefusal();

    // The spot of an interstitial kind as a six-digit text ("" for none).
    [[nodiscard]] static std::string spotOfKind(int kind);
    // The kind whose counter a spot's failures count (0 for an unknown spot).
    [[nodiscard]] static int kindOfSpot(const std::string& spot);
    [[nodiscard]] bool isReady(const std::string& spot) const;
    [[nodiscard]] bool isLoading(const std::string& spot) const;
    [[nodiscard]] bool isExiting() const { return exiting_; }
    [[nodiscard]] bool hasKeyListener() const { return keyListener_.get() != nullptr; }
    // Forgets the set-up, the exit and the binding (tests).
    void reset();

    AdManager(const AdManager&) = delete;
    AdManager& operator=(const AdManager&) = delete;

private:
    AdManager() = default;
    // Hands back the listeners it holds (at the program's end).
    ~AdManager();

    void initImobileIcon();
    void initImobileIconMenu();
    void initImobileInter();
    void initNendInter();
    void initWall();
    void iMobileIconHidden(bool hide);
    void iMobileIconMenuHidden(bool hide);
    // Shows the kind's spot if it has loaded; false when the request must wait.
    bool showImobileKind(int kind);
    bool showNendKind(int kind);

    void onImobileResult(eng::EventCustom* event);
    void onNendLoadResult(eng::EventCustom* event);
    void listen(const char* eventName, std::function<void(eng::EventCustom*)> handler);
    void removeListeners();
    void exitApplication();

    std::map<std::string, bool> ready_;
    std::map<std::string, bool> loading_;
    int iconViewId_ = 0;
    int iconMenuViewId_ = 0;
    bool exiting_ = false;
    // An exit was refused: the interstitial was seen; what the player was not told yet.
    bool exitRefused_ = false;
    std::string exitRefusal_;
    // Retained while registered, so a reset of the dispatcher leaves nothing dangling.
    eng::ListenerRegistration keyListener_;
    std::vector<eng::ListenerRegistration> listeners_;
};
