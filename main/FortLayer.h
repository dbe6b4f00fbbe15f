#pragma once
// The fort of the current area hanging from the top edge of the main screen, in the
// picture of its damage state, and the balcony standing on the bottom edge.

#include "engine/scene/Layer.h"

#include <string>

namespace eng {
class Sprite;
}

class FortLayer : public eng::Layer {
public:
    using eng::Layer::init;
    static constexpr int kFortTag = 1000;
    static constexpr int kBalconyTag = 1001;

    static FortLayer* create(int area);
    bool init(int area);

    // The fort picture for the current area and its remaining strength.
    void updateImage();
    // The balcony picture for the current area.
    void updateBalcony();

    // "Images/background/<name>.png".
    static std::string imagePath(const std::string& name);

private:
    eng::Sprite* fort_ = nullptr;    // child
    eng::Sprite* balcony_ = nullptr; // child
};
