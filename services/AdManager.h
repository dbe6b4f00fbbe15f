#pragma once
// Advertising set-up, the screens' hiding and showing of the placements, the
// interstitial decision and the back-key exit. The banner and the wall button are
// the host's; the icon placements and the interstitials are the ad networks'.
// The networks' placements are still being joined: until then the icon calls and
// the interstitial decision only count, and the exit saves the store and ends the
// application at once.
//
// Created on first use and kept for the life of the process.

#include "engine/event/Event.h"

namespace eng {
class EventListenerKeyboard;
class Node;
} // namespace eng

class AdManager {
public:
    static AdManager* getInstance();

    // Once per start, after the new-game check.
    void initAd();

    // Screens that cover the field hide the placements while open and show them
    // again when they close.
    void bannerAdHidden(bool hide);
    void wallAdHidden(bool hide);
    void iconAdHidden(bool hide);
    void iconMenuAdHidden(bool hide);
    // The other-apps entry of the status menu.
    void wallAdOpenMenu();
    // Decides whether a queued interstitial request of `kind` (1 … 9) shows now.
    void interCheckOpen(int kind);

    // The back key of `node`'s screen leads to the exit; replaces an earlier binding.
    void setKeyReleased(eng::Node* node);
    void removeKeyReleased();
    // The back key starts the exit once; every later key does nothing.
    void onKeyReleased(eng::KeyCode code, eng::Event* event);

    [[nodiscard]] bool isExiting() const { return exiting_; }
    [[nodiscard]] bool hasKeyListener() const { return keyListener_ != nullptr; }
    // Forgets the exit and the binding (tests).
    void reset();

    AdManager(const AdManager&) = delete;
    AdManager& operator=(const AdManager&) = delete;

private:
    AdManager() = default;
    void exitApplication();

    bool exiting_ = false;
    // Retained while bound, so a node that goes first leaves no dangling listener.
    eng::EventListenerKeyboard* keyListener_ = nullptr;
};
