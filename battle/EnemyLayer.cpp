#include "battle/EnemyLayer.h"

#include "battle/EnemySprite.h"
#include "engine/action/Actions.h"
#include "engine/base/CreateFunc.h"
#include "engine/base/Log.h"
#include "engine/event/EventDispatcher.h"
#include "services/SoundManager.h"
#include "state/GameManager.h"
#include "state/ResourcesManager.h"
#include "widgets/GameEvents.h"
#include "widgets/StoryEvents.h"

#include <algorithm>
#include <string>

namespace {

enum RaidStatus : int { eAbsent = 0, ePresent = 1, eLeaving = 2 };

constexpr int kRaidTutorialDoneFlag = 4;
constexpr int kEndingSeenFlag = 5;
constexpr int kEnemyAreaOfType1 = 12;
constexpr long long kLeavingMs = 2000;
constexpr long long kFirstThrowExtraMs = 1000;
// The mode of the raid's delays that gives the longest of their range.
constexpr int kLongest = 2;
constexpr long long kDueTimeSlackMs = 24LL * 3600 * 1000;
constexpr int kHistoryOnItsOwn = 0;
constexpr int kHistoryChasedOff = 2;
constexpr const char* kRaidMusic = "bgm_enemy.mp3";
constexpr const char* kBattleMusic = "bgm_attack.mp3";

void changeMusic(const std::string& track) { SoundManager::getInstance()->changeBGM(track, 0.5f); }

std::string areaMusic()
{
    auto* rm = ResourcesManager::getInstance();
    return rm->getAreaBgm(rm->getNowAreaNumber());
}

} // namespace

EnemyLayer* EnemyLayer::create() { return create_func<EnemyLayer>::create(); }

bool EnemyLayer::init()
{
    if (!Layer::init()) return false;
    if (EnemySprite* enemy = EnemySprite::create()) addChild(enemy, 0, kEnemyTag);
    addCustomListener(events::kChaseEnemy, [this](eng::EventCustom*) { onChasedOff(); });
    scheduleUpdate();
    return true;
}

EnemySprite* EnemyLayer::getEnemy() const { return dynamic_cast<EnemySprite*>(getChildByTag(kEnemyTag)); }

void EnemyLayer::showEnemy(bool shown)
{
    // A sprite that has gone back to hiding stays hidden until it appears again.
    if (EnemySprite* enemy = getEnemy()) enemy->setVisible(shown && enemy->getStatus() != EnemySprite::eHidden);
}

void EnemyLayer::update(float /*dt*/)
{
    auto& rm = *ResourcesManager::getInstance();
    // The time away is settled first (the main scene's next status calculation).
    if (rm.isWillEnterForeground() || !getEnemy()) return;
    const long long now = GameManager::getTime();
    bringBackFutureDueTimes(now);
    const int status = rm.getEnemyStatus();
    const GameMode mode = rm.getGameMode();
    const int area = rm.getNowAreaNumber();

    if (rm.getGameFlag(kRaidTutorialDoneFlag) == 0) {
        showEnemy(mode == GameMode::TutorialRaid || mode == GameMode::Tutorial4);
        return;
    }
    if (mode == GameMode::ReplayedRaid) {
        showEnemy(true);
        return;
    }
    if (rm.getGameFlag(kEndingSeenFlag) == 1 || area == 0 || area == kLastArea) {
        showEnemy(false);
        return;
    }
    showEnemy(status == ePresent || status == eLeaving);
    if (mode != GameMode::FreePlay && mode != GameMode::Battle && mode != GameMode::BattleResult) {
        // Stories, tutorials and menus put the raid off: the next enemy always
        // comes a full delay after they end.
        showEnemy(false);
        resetEnemy();
        return;
    }
    if (mode == GameMode::BattleResult && status == ePresent) {
        leave(now, false);
        return;
    }
    if (status == eLeaving) {
        if (now > rm.getEnemyTime()) resetEnemy();
    } else if (status == eAbsent) {
        if (now > rm.getEnemyTime()) comeIn(now);
    } else if (status == ePresent) {
        if (now > rm.getEnemyTime()) {
            leave(now, true);
        } else if (now > rm.getEnemyTime2()) {
            calcDamage();
            if (EnemySprite* enemy = getEnemy()) enemy->throwAction();
            rm.setEnemyTime2(now + rm.getEnemyAttackTime(0));
        }
    }
}

void EnemyLayer::bringBackFutureDueTimes(long long now)
{
    auto& rm = *ResourcesManager::getInstance();
    // The raid never waits longer than its longest delay, stay or exit; a due time a
    // day beyond that was written with the clock set ahead and would hold the raid
    // off until the clock caught up. (Within the day, a save may hold a raid off on
    // purpose, as tests do.)
    if (rm.getEnemyTime() <= now + kDueTimeSlackMs && rm.getEnemyTime2() <= now + kDueTimeSlackMs) return;
    const long long longestWait =
        kDueTimeSlackMs + std::max({rm.getEnemyUpperTime(kLongest), rm.getEnemyDisappearTime(kLongest), kLeavingMs});
    const long long longestThrow = kDueTimeSlackMs + rm.getEnemyAttackTime(kLongest) + kFirstThrowExtraMs;
    if (rm.getEnemyTime() > now + longestWait) {
        eng::log("the raid's due time " + std::to_string(rm.getEnemyTime()) +
                 " lies a day after its longest wait from now (" + std::to_string(now) + "): brought back to now");
        rm.setEnemyTime(now);
    }
    if (rm.getEnemyTime2() > now + longestThrow) rm.setEnemyTime2(now);
}

void EnemyLayer::comeIn(long long now)
{
    auto& rm = *ResourcesManager::getInstance();
    rm.incEnemyIn();
    changeMusic(kRaidMusic);
    if (EnemySprite* enemy = getEnemy()) enemy->appearanceAction();
    rm.setEnemyStatus(ePresent);
    rm.setEnemyTime(now + rm.getEnemyDisappearTime(0));
    rm.setEnemyTime2(now + rm.getEnemyAttackTime(0) + kFirstThrowExtraMs);
}

void EnemyLayer::leave(long long now, bool changeMusicBack)
{
    auto& rm = *ResourcesManager::getInstance();
    if (changeMusicBack) changeMusic(areaMusic());
    if (EnemySprite* enemy = getEnemy()) enemy->runawayAction();
    rm.setEnemyTime(now + kLeavingMs);
    rm.setEnemyStatus(eLeaving);
    endAttack(false);
}

void EnemyLayer::resetEnemy()
{
    auto& rm = *ResourcesManager::getInstance();
    stopAllActions();
    rm.setEnemyTime(GameManager::getTime() + rm.getEnemyUpperTime(0));
    rm.setEnemyStatus(eAbsent);
}

void EnemyLayer::endAttack(bool chasedOff) { endAttack(chasedOff, GameManager::nowTimeSec()); }

void EnemyLayer::endAttack(bool chasedOff, int timeSec)
{
    auto& rm = *ResourcesManager::getInstance();
    rm.addEnemyHistory(timeSec, chasedOff ? kHistoryChasedOff : kHistoryOnItsOwn, rm.getEnemyAttackCountTotal());
    rm.setEnemyAttackCountTotal(0.0);
    rm.incEnemyAttack();
    getEventDispatcher()->dispatchCustomEvent(events::kStatusRowChanged, kHistoryRow);
}

void EnemyLayer::calcDamage()
{
    auto& rm = *ResourcesManager::getInstance();
    const double rate = rm.getEnemyDamageRate();
    // The data gives a positive divisor; without one a bomb takes nothing.
    const double share = rate > 0.0 ? rm.getPeaceCount() / rate : 0.0;
    rm.setEnemyAttackCount(rm.getEnemyAttackCount() + share);
    if (!GameManager::isUserEvent()) rm.setEnemyAttackCountTotal(rm.getEnemyAttackCountTotal() + share);
}

void EnemyLayer::onChasedOff()
{
    auto& rm = *ResourcesManager::getInstance();
    if (rm.getNowAreaNumber() == 0) return;
    changeMusic(rm.getGameMode() == GameMode::Battle ? kBattleMusic : areaMusic());
    EnemySprite* enemy = getEnemy();
    if (!enemy) return;
    enemy->runawayAction();
    rm.setEnemyTime(GameManager::getTime() + kLeavingMs);
    rm.setEnemyStatus(eLeaving);
    endAttack(true);
}

void EnemyLayer::updateEnemy()
{
    if (EnemySprite* enemy = getEnemy())
        enemy->updateEnemy(ResourcesManager::getInstance()->getNowAreaNumber() == kEnemyAreaOfType1 ? 1 : 0);
}

void EnemyLayer::eventStart()
{
    auto& rm = *ResourcesManager::getInstance();
    rm.setGameMode(rm.getGameMode() == GameMode::Replay ? GameMode::ReplayedRaid : GameMode::TutorialRaid);
    changeMusic(kRaidMusic);
    EnemySprite* enemy = getEnemy();
    if (enemy) enemy->setVisible(true);
    rm.onButtonMask(ResourcesManager::eMaskAll);
    if (enemy) enemy->appearanceAction();
    rm.setEnemyStatus(ePresent);
    rm.incEnemyIn();

    auto throwOnce = [this] {
        auto& res = *ResourcesManager::getInstance();
        calcDamage();
        if (EnemySprite* thrower = getEnemy()) thrower->throwAction();
        if (GameManager::isUserEvent()) return;
        res.addEnemyHistory(GameManager::nowTimeSec(), kHistoryChasedOff, res.getEnemyAttackCountTotal());
        res.setEnemyAttackCountTotal(0.0);
        res.incEnemyAttack();
    };
    runAction(eng::Sequence::create(eng::DelayTime::create(3.f), eng::CallFunc::create(throwOnce),
                                    eng::DelayTime::create(5.f),
                                    eng::CallFunc::create([this] { startTutorialTalk(); })));
}

void EnemyLayer::placeForTalk(bool onField)
{
    EnemySprite* enemy = getEnemy();
    if (!enemy) return;
    if (!onField) {
        enemy->hide();
        return;
    }
    changeMusic(kRaidMusic);
    enemy->setVisible(true);
    enemy->appearanceAction();
    ResourcesManager::getInstance()->setEnemyStatus(ePresent);
}

void EnemyLayer::startTutorialTalk()
{
    auto& rm = *ResourcesManager::getInstance();
    rm.setGameMode(GameManager::isUserEvent() ? GameMode::ReplayedRaid : GameMode::Tutorial4);
    getEventDispatcher()->dispatchCustomEvent(story::kTalkRequest, std::string("txt_tutorial_04"));
}
