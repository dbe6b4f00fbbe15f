#pragma once
// The main scene of a started game drawn into a draw list, with every field full:
// the frame that the main-screen benchmarks time, with or without something open
// over it.

#include "engine/base/Geometry.h"
#include "engine/render/DrawList.h"

#include <string>

class MainGameScene;

namespace eng {
class Node;
}

namespace bench {

struct StartedGame;

class FullFieldScene {
public:
    // Runs the main scene of `game` (areas and sheets already prepared) and fills
    // its fields. The director draws into this object's list until `finish`.
    explicit FullFieldScene(const StartedGame& game);
    FullFieldScene(const FullFieldScene&) = delete;
    FullFieldScene& operator=(const FullFieldScene&) = delete;

    // One frame of 1/60 s: the clock moves on and the scene is updated and drawn.
    void frame() const;
    // Five seconds of frames: the people start wandering and the scene's fade ends.
    void settle() const;
    // Opens a menu as its button does (`openEvent`) and gives it a second to slide
    // up; returns the menu's layer, null when none opened.
    [[nodiscard]] eng::Node* openMenu(const std::string& openEvent) const;
    // Stops drawing into the list and takes the scene down.
    void finish() const;

    // Null when the scene could not be built.
    [[nodiscard]] MainGameScene* mainLayer() const { return mainLayer_; }
    [[nodiscard]] int people() const { return people_; }
    [[nodiscard]] const eng::DrawList& list() const { return list_; }
    [[nodiscard]] eng::Size size() const { return size_; }

private:
    const StartedGame& game_;
    eng::Size size_;
    eng::DrawList list_;
    MainGameScene* mainLayer_ = nullptr;
    int people_ = 0;
};

} // namespace bench
