#pragma once
// Advertising set-up and the back-key exit. For now it holds the start-up call and
// the back key of the title, opening and main scenes; the interstitial scheduling
// and the ad networks' placements join it later. Until then the exit saves the
// store and ends the application at once, where it will later wait for the exit
// interstitial to close.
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
