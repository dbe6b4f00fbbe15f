#pragma once
// The main scene's release check: creating the main scene marks the game as past
// its first review run (game flag 8). It sends and receives nothing.

#include "engine/scene/Layer.h"

class HttpConnectCheck : public eng::Layer {
public:
    static HttpConnectCheck* create();
    void startConnect();
};
