// The main scene's links to the screens that join it from the field, the raid and
// the story: the area pages, the enemy, the battle result and the talk window.
// Each link does nothing while its screen is not part of the game, so the scene
// runs with what exists.

#include "main/MainGameScene.h"

void MainGameScene::addAreaPages(int /*area*/) {}

void MainGameScene::addRaidLayer() {}

void MainGameScene::setPageEnable(bool /*enable*/) {}

void MainGameScene::addEventArea(int /*area*/) {}

void MainGameScene::updatePagesArea() {}

void MainGameScene::enemyEventStart() {}

void MainGameScene::enemyUpdateEnemy() {}

void MainGameScene::addBattleResult() {}

void MainGameScene::startTalk(const std::string& /*script*/, int /*argument*/) {}
