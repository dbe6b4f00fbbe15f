#pragma once
// The opening of a first start, in three stages that each announce their end with
// the talk-finished event: the picture book (OpeningLayer), the cut-in
// (CutinLayer) and the opening talk. When the talk ends the save becomes a fresh
// game and the main scene takes over for good. Until then the stored next scene
// stays the opening, so an interrupted opening starts again: from the book, or from
// the page of the opening talk it had reached (story/TalkResume.h).

#include "engine/scene/Layer.h"

namespace eng {
class EventCustom;
class Scene;
} // namespace eng

class OpeningScene : public eng::Layer {
public:
    // A new scene holding one opening layer.
    static eng::Scene* createScene();
    static OpeningScene* create();
    bool init() override;
    // The save has seen the opening's end (game flag 0): it is a game begun, which
    // the opening must never start over.
    static bool wasSeen();

private:
    void onStageFinished(eng::EventCustom* event);
    // The opening's talk from `row` on.
    void startTalk(int row);
};
