#pragma once
// The splash: the title picture and a blinking start text. While it is built the
// new-game check runs; a tap on the start text saves, fades the splash out and moves
// on to the opening (first start) or the main game. The back key leaves the game.

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

#include <string>

namespace eng {
class Scene;
namespace ui {
class Button;
}
} // namespace eng

class TopScene : public eng::Layer {
public:
    // A new scene holding one splash layer.
    static eng::Scene* createScene();
    static TopScene* create();
    bool init() override;

    // The tall picture for a design nearer 9 : 16 than 2 : 3.
    static std::string splashImageFor(const eng::Size& design);

    [[nodiscard]] eng::ui::Button* getStartButton() const { return startButton_; }

private:
    void addSplashImage();
    void addStartButton();
    void addRestingTitle(const eng::Vec2& position);
    void start();

    eng::ui::Button* startButton_ = nullptr;
};
