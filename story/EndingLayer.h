#pragma once
// The ending screens of the story: kind 0 fades in the pictures of the ending one
// after another (30 s); any other kind shows the picture for a complete collection
// of rare characters (12 s). When the sequence ends the talk window hears
// "WS12S9156A" and the screen goes.

#include "engine/scene/Layer.h"

class EndingLayer : public eng::Layer {
public:
    using eng::Layer::init;
    static constexpr int kStoryEnding = 0;

    static EndingLayer* create(int kind);
    bool init(int kind);

private:
    void playStoryEnding();
    void playRareComplete();
    void finish();
};
