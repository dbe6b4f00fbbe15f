// The main scene's menus and popups: the area, story and status menus that the button bar
// asks for go into the menu container, the clear popup above everything.

#include "main/MainGameScene.h"
#include "main/RunSummary.h"
#include "menus/MenuAreaLayer.h"
#include "menus/MenuStatusLayer.h"
#include "menus/MenuStoryLayer.h"
#include "menus/PopupClearLayer.h"
#include "state/GameManager.h"
#include "widgets/GameEvents.h"
#include "widgets/GrantPopupQueue.h"
#include "widgets/SummaryPopup.h"

void MainGameScene::addMenu(eng::Node* menu)
{
    eng::Node* container = getChildByTag(kMenuContainerTag);
    if (menu && container) container->addChild(menu);
}

void MainGameScene::onOpenAreaMenu(eng::EventCustom* /*event*/) { addMenu(MenuAreaLayer::create()); }

void MainGameScene::onOpenStoryMenu(eng::EventCustom* /*event*/) { addMenu(MenuStoryLayer::create()); }

void MainGameScene::onOpenStatusMenu(eng::EventCustom* /*event*/) { addMenu(MenuStatusLayer::create()); }

void MainGameScene::openClearPopup(int clearFlag)
{
    // The run is told just before the game's clear popup, each time that one opens.
    if (clearFlag == PopupClearLayer::kGameClear)
        GrantPopupQueue::show(*this,
                              SummaryPopup::create(RunSummary::kTitle, RunSummary::rows(GameManager::nowTimeSec()),
                                                   RunSummary::nextGoal()));
    GrantPopupQueue::show(*this, PopupClearLayer::create(clearFlag));
}
