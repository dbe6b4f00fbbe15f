// Whether the main scene's screen is free for a popup of its own (the welcome back).

#include "battle/BattleLayer.h"
#include "battle/ResultLayer.h"
#include "main/MainGameScene.h"
#include "menus/PopupClearLayer.h"
#include "state/Progress.h"
#include "story/CutinLayer.h"
#include "story/EndingLayer.h"
#include "story/EventActionLayer.h"
#include "story/OpeningLayer.h"
#include "story/TalkLayer.h"

namespace {

// The layers that take the whole screen while they run.
bool takesTheScreen(const eng::Node* node)
{
    return dynamic_cast<const TalkLayer*>(node) || dynamic_cast<const EventActionLayer*>(node) ||
           dynamic_cast<const BattleLayer*>(node) || dynamic_cast<const ResultLayer*>(node) ||
           dynamic_cast<const PopupClearLayer*>(node) || dynamic_cast<const OpeningLayer*>(node) ||
           dynamic_cast<const CutinLayer*>(node) || dynamic_cast<const EndingLayer*>(node);
}

bool anyTakesTheScreen(const eng::Node* parent)
{
    if (!parent) return false;
    for (const eng::Node* child : parent->getChildren())
        if (takesTheScreen(child)) return true;
    return false;
}

} // namespace

bool MainGameScene::isScreenFree() const
{
    if (progress().getGameMode() != GameMode::FreePlay) return false;
    // The ending's pictures stand in the scene beside this layer.
    return !anyTakesTheScreen(this) && !anyTakesTheScreen(getParent());
}
