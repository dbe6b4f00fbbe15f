#pragma once
// The scene of the whole game after the opening. For now an empty stand-in; the
// main screen (pages, fort, HUD, button bar) replaces it.

#include "engine/scene/Layer.h"

namespace eng {
class Scene;
}

class MainGameScene : public eng::Layer {
public:
    // A new scene holding one main game layer.
    static eng::Scene* createScene();
    static MainGameScene* create();
};
