// The ending pictures that a script opens over the scene: the story's, or the one
// for a complete rare collection. The text goes on at once; the pictures end the
// script themselves when they are over.

#include "story/EndingLayer.h"
#include "story/EventActionLayer.h"

namespace {

constexpr int kStoryEnding = 0;
constexpr int kRareCollection = 1;

void openEnding(eng::Node* scene, int kind)
{
    if (!scene) return;
    if (EndingLayer* ending = EndingLayer::create(kind)) scene->addChild(ending);
}

} // namespace

void EventActionLayer::endPhoto()
{
    openEnding(getParent(), kStoryEnding);
    endActionRemove();
}

void EventActionLayer::rarePhoto()
{
    openEnding(getParent(), kRareCollection);
    endActionRemove();
}
