#pragma once
// The framed area picture at the top of a talk: the area's fort and, below it in
// the same strip, the area's background, seen through a 512 × 318 window. The
// "[PHO=…]" command shows, hides, fades, scrolls or replaces it.
//
// Children: container 1002 (clipping 1004 → content 1005 → pictures 1000, 1001)
// and, outside the container, the frame picture 1003.

#include "engine/scene/Layer.h"

#include <string>

namespace eng {
class Sprite;
} // namespace eng

class PhotoLayer : public eng::Layer {
public:
    using eng::Layer::init;
    enum Tag {
        kFortPicture = 1000,
        kAreaPicture = 1001,
        kContainer = 1002,
        kFrame = 1003,
        kClip = 1004,
        kContent = 1005
    };
    // How far the content scrolls to bring the area picture into the window.
    static constexpr float kScrollDistance = 320.f;

    bool init(int area);

    // Applies one photo command: "ON", "OFF", "UP", "DOWN" or a picture name,
    // optionally followed by "," and seconds.
    void applyCommand(const std::string& value);

private:
    void show(float seconds);
    void hide(float seconds);
    void scrollContent(float y, float seconds);

    eng::Node* container_ = nullptr;
    eng::Node* content_ = nullptr;
    eng::Sprite* fortPicture_ = nullptr;
    eng::Sprite* frame_ = nullptr;
};
