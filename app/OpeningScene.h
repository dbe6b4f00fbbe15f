#pragma once
// The opening picture book that a first start shows after the splash. For now an
// empty stand-in; the story scenes fill it in.

#include "engine/scene/Layer.h"

namespace eng {
class Scene;
}

class OpeningScene : public eng::Layer {
public:
    // A new scene holding one opening layer.
    static eng::Scene* createScene();
    static OpeningScene* create();
};
