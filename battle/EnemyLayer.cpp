/*
 * Drives the raid from a stored status and two due times, checked against the clock as frames
 * pass. update first deals with the modes and areas in which no timed raid runs, then lets the
 * status choose between coming in, throwing, leaving and resetting. The first due time ends the
 * current status, the second is the next throw. The sprite is told which action to play, and the
 * end of its run-away also writes the stored status back to absent.
 */
#include "battle/EnemyLayer.h"

#include "battle/EnemySprite.h"
#include "engine/action/Actions.h"
#include "engine/base/CreateFunc.h"
#include "engine/base/Log.h"
#include "engine/event/EventDispatcher.h"
#include "services/SoundManager.h"
#include "state/GameData.h"
#include "state/GameManager.h"
#include "state/PlayStatistics.h"
#include "state/Progress.h"
#include "state/RaidHistory.h"
#include "state/RaidState.h"
#include "widgets/GameEvents.h"
#include "widgets/StoryEvents.h"

#include <algorithm>
#include <string>

namespace {

// The raid state stores these as plain ints, and EnemySprite::runawayAction writes a bare 0 for
// eAbsent, so the numbers have to agree.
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

std::string areaMusic() { return gameData().getAreaBgm(progress().getNowAreaNumber()); }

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
    // The time away is settled first (the main scene's next status calculation).
    if (progress().isWillEnterForeground() || !getEnemy()) return;
    const long long now = GameManager::getTime();
    bringBackFutureDueTimes(now);
    const int status = raidState().getEnemyStatus();
    const GameMode mode = progress().getGameMode();
    const int area = progress().getNowAreaNumber();

    if (progress().getGameFlag(kRaidTutorialDoneFlag) == 0) {
        showEnemy(mode == GameMode::TutorialRaid || mode == GameMode::Tutorial4);
        return;
    }
    if (mode == GameMode::ReplayedRaid) {
        showEnemy(true);
        return;
    }
    // The sprite is hidden but status and times are kept, so a raid under way is judged by the
    // same times once the player is back in another area.
    if (progress().getGameFlag(kEndingSeenFlag) == 1 || area == 0 || area == kLastArea) {
        showEnemy(false);
        return;
    }
    showEnemy(status == ePresent || status == eLeaving);
    if (mode != GameMode::FreePlay && mode != GameMode::Battle && mode != GameMode::BattleResult) {
        // Stories, tutorials and menus put the raid off: the next enemy always
        // comes a full delay after they end.
        showEnemy(false);
        // Repeated on each frame of such a mode, this keeps pushing the due time ahead. It also
        // stops the layer's actions, so ReplayedRaid has to return above or the sequence from
        // eventStart would be cut.
        resetEnemy();
        return;
    }
    if (mode == GameMode::BattleResult && status == ePresent) {
        // The music is left to the battle result. The status turns to eLeaving, so the next frame
        // does not come through here again.
        leave(now, false);
        return;
    }
    if (status == eLeaving) {
        // The sprite's run also takes 2 seconds and resets the raid at its end; this branch
        // finishes a raid whose run was cut short or whose game was closed meanwhile.
        if (now > raidState().getEnemyTime()) resetEnemy();
    } else if (status == eAbsent) {
        if (now > raidState().getEnemyTime()) comeIn(now);
    } else if (status == ePresent) {
        // The exit is tested first: when both times have passed, the enemy leaves without another
        // throw.
        if (now > raidState().getEnemyTime()) {
            leave(now, true);
        } else if (now > raidState().getEnemyTime2()) {
            calcDamage();
            if (EnemySprite* enemy = getEnemy()) enemy->throwAction();
            // Counted from now and not from the old due time, so throws missed during a stall are
            // not made up one after another.
            raidState().setEnemyTime2(now + gameData().getEnemyAttackTime(0));
        }
    }
}

void EnemyLayer::bringBackFutureDueTimes(long long now)
{
    // The raid never waits longer than its longest delay, stay or exit; a due time a
    // day beyond that was written with the clock set ahead and would hold the raid
    // off until the clock caught up. (Within the day, a save may hold a raid off on
    // purpose, as tests do.)
    if (raidState().getEnemyTime() <= now + kDueTimeSlackMs && raidState().getEnemyTime2() <= now + kDueTimeSlackMs)
        return;
    // With a longest wait of 600000 ms the limit is 86400000 + 600000 = 87000000 ms from now.
    const long long longestWait = kDueTimeSlackMs + std::max({gameData().getEnemyUpperTime(kLongest),
                                                              gameData().getEnemyDisappearTime(kLongest), kLeavingMs});
    const long long longestThrow = kDueTimeSlackMs + gameData().getEnemyAttackTime(kLongest) + kFirstThrowExtraMs;
    if (raidState().getEnemyTime() > now + longestWait) {
        eng::log("the raid's due time " + std::to_string(raidState().getEnemyTime()) +
                 " lies a day after its longest wait from now (" + std::to_string(now) + "): brought back to now");
        raidState().setEnemyTime(now);
    }
    if (raidState().getEnemyTime2() > now + longestThrow) raidState().setEnemyTime2(now);
}

void EnemyLayer::comeIn(long long now)
{
    playStatistics().incEnemyIn();
    changeMusic(kRaidMusic);
    if (EnemySprite* enemy = getEnemy()) enemy->appearanceAction();
    raidState().setEnemyStatus(ePresent);
    raidState().setEnemyTime(now + gameData().getEnemyDisappearTime(0));
    // Both times start from the same now, and the throw gets one more second: an interval of 5000
    // ms puts the first one at 6000 ms. A stay shorter than that ends without a throw.
    raidState().setEnemyTime2(now + gameData().getEnemyAttackTime(0) + kFirstThrowExtraMs);
}

// The history entry is written as the enemy turns to go, not when it is out of sight.
void EnemyLayer::leave(long long now, bool changeMusicBack)
{
    if (changeMusicBack) changeMusic(areaMusic());
    if (EnemySprite* enemy = getEnemy()) enemy->runawayAction();
    raidState().setEnemyTime(now + kLeavingMs);
    raidState().setEnemyStatus(eLeaving);
    endAttack(false);
}

void EnemyLayer::resetEnemy()
{
    stopAllActions();
    raidState().setEnemyTime(GameManager::getTime() + gameData().getEnemyUpperTime(0));
    raidState().setEnemyStatus(eAbsent);
}

void EnemyLayer::endAttack(bool chasedOff) { endAttack(chasedOff, GameManager::nowTimeSec()); }

void EnemyLayer::endAttack(bool chasedOff, int timeSec)
{
    // The total has to reach the history before it is cleared, and the row event comes last so
    // that a listener finds the new entry. The sum in getEnemyAttackCount is not touched here.
    raidHistory().addEnemyHistory(timeSec, chasedOff ? kHistoryChasedOff : kHistoryOnItsOwn,
                                  raidState().getEnemyAttackCountTotal());
    raidState().setEnemyAttackCountTotal(0.0);
    playStatistics().incEnemyAttack();
    getEventDispatcher()->dispatchCustomEvent(events::kStatusRowChanged, kHistoryRow);
}

void EnemyLayer::calcDamage()
{
    const double rate = gameData().getEnemyDamageRate();
    // The data gives a positive divisor; without one a bomb takes nothing.
    const double share = rate > 0.0 ? progress().getPeaceCount() / rate : 0.0;
    // A peace count of 1000 with a rate of 50 adds 20. This sum is the pending damage; the total
    // below is what endAttack writes to the history, and a user event leaves it unchanged.
    raidState().setEnemyAttackCount(raidState().getEnemyAttackCount() + share);
    if (!GameManager::isUserEvent())
        raidState().setEnemyAttackCountTotal(raidState().getEnemyAttackCountTotal() + share);
}

// Reached when EnemySprite::onTouchBegan sends kChaseEnemy. It works like leave, but picks the
// battle music during a battle and records the raid as chased off.
void EnemyLayer::onChasedOff()
{
    if (progress().getNowAreaNumber() == 0) return;
    changeMusic(progress().getGameMode() == GameMode::Battle ? kBattleMusic : areaMusic());
    EnemySprite* enemy = getEnemy();
    if (!enemy) return;
    enemy->runawayAction();
    raidState().setEnemyTime(GameManager::getTime() + kLeavingMs);
    raidState().setEnemyStatus(eLeaving);
    endAttack(true);
}

void EnemyLayer::updateEnemy()
{
    // Setting the type also stops the sprite's current action, a run-away included; the eLeaving
    // branch of update then finishes the raid.
    if (EnemySprite* enemy = getEnemy()) enemy->updateEnemy(progress().getNowAreaNumber() == kEnemyAreaOfType1 ? 1 : 0);
}

void EnemyLayer::eventStart()
{
    // In either mode update returns before it looks at the due times, so the script below stores a
    // status but no times.
    progress().setGameMode(progress().getGameMode() == GameMode::Replay ? GameMode::ReplayedRaid
                                                                        : GameMode::TutorialRaid);
    changeMusic(kRaidMusic);
    EnemySprite* enemy = getEnemy();
    if (enemy) enemy->setVisible(true);
    progress().onButtonMask(Progress::eMaskAll);
    if (enemy) enemy->appearanceAction();
    raidState().setEnemyStatus(ePresent);
    playStatistics().incEnemyIn();

    // The script does not pass through endAttack, so it writes its own entry, as chased off,
    // before the player has tapped. In a user event calcDamage adds nothing to the total, and
    // nothing is recorded.
    auto throwOnce = [this] {
        calcDamage();
        if (EnemySprite* thrower = getEnemy()) thrower->throwAction();
        if (GameManager::isUserEvent()) return;
        raidHistory().addEnemyHistory(GameManager::nowTimeSec(), kHistoryChasedOff,
                                      raidState().getEnemyAttackCountTotal());
        raidState().setEnemyAttackCountTotal(0.0);
        playStatistics().incEnemyAttack();
    };
    // The throw starts after 3 seconds, the talk at 3 + 5 = 8 seconds.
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
    raidState().setEnemyStatus(ePresent);
}

void EnemyLayer::startTutorialTalk()
{
    // update shows the enemy during the talk in Tutorial4 while the tutorial flag is unset, and in
    // ReplayedRaid once it is set.
    progress().setGameMode(GameManager::isUserEvent() ? GameMode::ReplayedRaid : GameMode::Tutorial4);
    getEventDispatcher()->dispatchCustomEvent(story::kTalkRequest, std::string("txt_tutorial_04"));
}
