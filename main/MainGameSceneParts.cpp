// The main scene's links to the screens that join it from the field, the raid and
// the story: the area pages, the enemy, and the battle result.
// Each link does nothing while its screen is not part of the game, so the scene
// runs with what exists.

#include "battle/EnemyLayer.h"
#include "battle/ResultLayer.h"
#include "engine/event/Event.h"
#include "field/PeoplePageLayer.h"
#include "field/RareCatchReward.h"
#include "main/MainGameScene.h"
#include "services/AdManager.h"

namespace {

PeoplePageLayer* pagesOf(const MainGameScene& scene)
{
    return dynamic_cast<PeoplePageLayer*>(scene.getChildByTag(MainGameScene::kPagesTag));
}

EnemyLayer* raidOf(const MainGameScene& scene)
{
    return dynamic_cast<EnemyLayer*>(scene.getChildByTag(MainGameScene::kRaidTag));
}

} // namespace

void MainGameScene::addAreaPages(int area)
{
    if (PeoplePageLayer* pages = PeoplePageLayer::create(area)) addChild(pages, 0, kPagesTag);
}

void MainGameScene::onRareCaught(eng::EventCustom* event)
{
    RareCatchReward::grant(event->getPayload().getInt(), *this);
}

void MainGameScene::addRaidLayer()
{
    if (EnemyLayer* raid = EnemyLayer::create()) addChild(raid, 0, kRaidTag);
}

void MainGameScene::setPageEnable(bool enable)
{
    if (PeoplePageLayer* pages = pagesOf(*this)) pages->setPageEnable(enable);
}

void MainGameScene::addEventArea(int area)
{
    if (PeoplePageLayer* pages = pagesOf(*this)) pages->addEventArea(area);
}

void MainGameScene::reportPageTurn()
{
    if (PeoplePageLayer* pages = pagesOf(*this)) pages->reportPageTurn();
}

void MainGameScene::removeEventArea()
{
    if (PeoplePageLayer* pages = pagesOf(*this)) pages->removeEventArea();
}

void MainGameScene::updatePagesArea()
{
    if (PeoplePageLayer* pages = pagesOf(*this)) pages->updateArea();
}

void MainGameScene::enemyEventStart()
{
    if (EnemyLayer* raid = raidOf(*this)) raid->eventStart();
}

void MainGameScene::enemyPlaceForTalk(bool onField)
{
    if (EnemyLayer* raid = raidOf(*this)) raid->placeForTalk(onField);
}

void MainGameScene::enemyResetEnemy()
{
    if (EnemyLayer* raid = raidOf(*this)) raid->resetEnemy();
}

void MainGameScene::enemyUpdateEnemy()
{
    if (EnemyLayer* raid = raidOf(*this)) raid->updateEnemy();
}

void MainGameScene::addBattleResult()
{
    AdManager::getInstance()->bannerAdHidden(true);
    AdManager::getInstance()->wallAdHidden(true);
    if (ResultLayer* result = ResultLayer::create()) addChild(result);
}
