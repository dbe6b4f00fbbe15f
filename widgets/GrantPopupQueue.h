#pragma once
// Popups that give the player something (a rare character found, a clear with the
// post that brings its reward) open one after another: one asked for while another
// is on screen waits until that one has closed, so two never stack with two close
// buttons and none is hidden under the other.
//
// The queue is an invisible child of the scene layer the popups go into; it holds a
// counted reference to each popup it shows or keeps waiting, and goes with the layer.

#include "engine/base/Retained.h"
#include "engine/scene/Node.h"

#include <deque>

class GrantPopupQueue : public eng::Node {
public:
    static constexpr const char* kName = "grant_popup_queue";

    // Adds `popup` to `parent` now when no granting popup of `parent` is on screen or
    // waiting, else once those before it have closed.
    static void show(eng::Node& parent, eng::Node* popup);
    // The queue of `parent`, or null when it never showed a popup.
    static GrantPopupQueue* of(const eng::Node& parent);

    bool init() override;
    ~GrantPopupQueue() override;
    void update(float dt) override;

    [[nodiscard]] size_t waitingCount() const { return waiting_.size(); }

private:
    void enqueue(eng::Node* popup);
    void showNext();

    eng::Node* shown_ = nullptr;
    std::deque<eng::Retained<eng::Node>> waiting_;
};
