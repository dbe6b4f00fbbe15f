/*
 * Animates the raiding enemy and turns a tap on it into a reaction. status_ ties the parts
 * together: an action method stops what was running, sets its status and may queue a callback that
 * sets the next one, while update strolls only from eStand. Starting a new action cuts the old
 * sequence, so a callback still waiting in it does not run. In the raid modes a tap goes to
 * EnemyLayer as an event; elsewhere the sprite runs off directly.
 */
#include "battle/EnemySprite.h"

#include "engine/action/Actions.h"
#include "engine/base/CreateFunc.h"
#include "engine/event/EventDispatcher.h"
#include "services/SoundManager.h"
#include "state/AdCounters.h"
#include "state/GameData.h"
#include "state/GameManager.h"
#include "state/PlayStatistics.h"
#include "state/Progress.h"
#include "state/RaidState.h"
#include "widgets/DepthActions.h"
#include "widgets/GameEvents.h"
#include "widgets/SpriteHit.h"
#include "widgets/TextureManager.h"
#include "widgets/TwoFrameAnimation.h"

#include <cstdio>

namespace {

constexpr const char* kSheets[] = {"Images/character/tex_enemy_01.plist", "Images/character/tex_enemy_02.plist"};
constexpr int kGatEnemyTapped = 165; // + the enemy's type
constexpr int kAdEnemyTapped = 5;
constexpr float kWalkSpeed = 60.f; // world units a second

bool raidModes(GameMode mode)
{
    return mode == GameMode::FreePlay || mode == GameMode::Battle || mode == GameMode::BattleResult;
}

} // namespace

EnemySprite* EnemySprite::create() { return create_func<EnemySprite>::create(); }

bool EnemySprite::init()
{
    // Loaded before the first frame is asked for, and for both types, since updateEnemy can switch
    // later without loading. The destructor releases the same list.
    for (const char* sheet : kSheets)
        TextureManager::getInstance()->addTexture(sheet);
    type_ = 0;
    if (!initWithSpriteFrameName(getPattName(1)) && !Sprite::init()) return false;
    setBaseScale(kBaseScale);
    status_ = eHidden;
    setDirection(1.f);
    setAnchorPoint({0.5f, 0.f});
    setWorldPosition({0.f, 0.f, kDepth});

    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](eng::Touch* touch, eng::Event*) { return onTouchBegan(touch); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    scheduleUpdate();
    return true;
}

EnemySprite::~EnemySprite()
{
    for (const char* sheet : kSheets)
        TextureManager::getInstance()->removeTexture(sheet);
}

std::string EnemySprite::getPattName(int n) const
{
    char name[32];
    // Type 0 with picture 1 gives enemy_01_01.png, type 1 with picture 4 gives enemy_02_04.png.
    std::snprintf(name, sizeof name, "enemy_0%d_0%d.png", type_ + 1, n);
    return name;
}

void EnemySprite::stop()
{
    stopAllActions();
    setSpriteFrame(getPattName(1));
    status_ = eStand;
}

void EnemySprite::updateEnemy(int type)
{
    type_ = type;
    // Shows the new type's first picture. The status becomes eStand even for a hidden enemy;
    // EnemyLayer::showEnemy then settles whether it is seen.
    stop();
}

void EnemySprite::move(const eng::Vec3& target, float duration)
{
    stopAllActions();
    autoDirection(target);
    status_ = eWalk;
    // Crossing from x = -200 to 200 takes 400 / 60, about 6.7 seconds.
    if (duration == 0.f) duration = static_cast<float>(GameManager::getLength(getWorldPosition(), target) / kWalkSpeed);
    // The walking pictures repeat without end; stop() in the closing callback is what ends them.
    makeAnimationPattern(getPattName(1), getPattName(2), 0.2f, kRepeatForever);
    runAction(eng::Sequence::create(MoveToDepth::create(duration, target), eng::CallFunc::create([this] { stop(); })));
}

void EnemySprite::appearanceAction()
{
    stopAllActions();
    setSpriteFrame(getPattName(1));
    setWorldPosition({0.f, 0.f, kDepth});
    setOpacity(0);
    setVisible(true);
    // Taps are refused until the fade is done, as onTouchBegan does not accept eAppear.
    status_ = eAppear;
    runAction(
        eng::Sequence::create(eng::CallFunc::create([] { SoundManager::getInstance()->playSE("se_enemy_in.mp3"); }),
                              eng::FadeIn::create(0.5f), eng::CallFunc::create([this] { status_ = eStand; })));
}

void EnemySprite::throwAction()
{
    stopAllActions();
    setSpriteFrame(getPattName(1));
    status_ = eThrow;
    makeAnimationPattern(getPattName(3), getPattName(4), 0.5f, 1);
    // The bomb leaves at 0.5 seconds and the enemy stands again at 1.5. The hand's position is
    // read at the release: with direction 1 at x = 0 and height 0, the bomb starts at x = 60,
    // height 210.
    runAction(eng::Sequence::create(
        eng::DelayTime::create(0.5f), eng::CallFunc::create([this] {
            SoundManager::getInstance()->playSE("se_enemy_slow.mp3");
            const eng::Vec3 at = getWorldPosition();
            getEventDispatcher()->dispatchCustomEvent(
                events::kBombThrown, eng::ValueMap{{events::kKeyPosX, eng::Value(at.x + getDirection() * kHandReach)},
                                                   {events::kKeyPosY, eng::Value(at.y + kHandHeight)},
                                                   {events::kKeyPosZ, eng::Value(at.z)}});
        }),
        eng::DelayTime::create(1.f), eng::CallFunc::create([this] { status_ = eStand; })));
}

void EnemySprite::hide()
{
    stopAllActions();
    status_ = eHidden;
    setVisible(false);
}

void EnemySprite::runawayAction()
{
    stopAllActions();
    setSpriteFrame(getPattName(1));
    status_ = eRunAway;
    makeAnimationPattern(getPattName(5), getPattName(6), 0.2f, kRepeatForever);
    // The run goes to the side opposite the throwing hand: direction 1 moves x by -1000 within 2
    // seconds, the length of EnemyLayer's kLeavingMs.
    runAction(eng::Sequence::create(
        eng::CallFunc::create([] { SoundManager::getInstance()->playSE("se_enemy_out.mp3"); }),
        JumpByDepth::create(2.f, {getDirection() * -1000.f, 0.f, 0.f}, 50.f, 3), eng::CallFunc::create([this] {
            status_ = eHidden;
            setVisible(false);
            // Closes the stored raid without EnemyLayer, which is needed when a tap outside the
            // raid modes calls this method directly.
            raidState().setEnemyTime(GameManager::getTime() + gameData().getEnemyUpperTime(0));
            raidState().setEnemyStatus(0);
        })));
}

void EnemySprite::update(float dt)
{
    if (status_ == eHidden) {
        setVisible(false);
        return;
    }
    if (status_ == eStand && progress().getGameMode() == GameMode::FreePlay) stroll(dt);
}

void EnemySprite::stroll(float dt)
{
    // The timer runs only while standing, so each stroll follows a pause of 1 to 3 s.
    if (strollTimer_ > 0.0) {
        // The timer loses 60 a second at any frame rate, so a draw of 120 is a pause of 2 seconds.
        strollTimer_ -= dt * 60.0;
        return;
    }
    stop();
    strollTimer_ = GameManager::getRand(60, 180);
    static constexpr float kSpots[] = {-200.f, 0.f, 200.f};
    // The spot may be the one it stands on; the computed duration is then 0 and the next pause
    // follows at once.
    move({kSpots[GameManager::getRand(0, 2)], 0.f, kDepth}, 0.f);
}

bool EnemySprite::onTouchBegan(eng::Touch* touch)
{
    if (progress().isButtonMask(Progress::eMaskEnemy) || !touchHitsNode(*this, *touch)) return false;
    // An enemy already running off is refused, so the same run cannot be started or counted twice.
    // Returning false lets the touch go on to other listeners.
    if (status_ != eStand && status_ != eWalk && status_ != eThrow) return false;
    gameData().sendGatEvent(kGatEnemyTapped + type_);
    if (raidModes(progress().getGameMode())) {
        getEventDispatcher()->dispatchCustomEvent(events::kChaseEnemy);
        adCounters().reqAdInter(kAdEnemyTapped);
    } else {
        // kChaseEnemy is not sent here, as EnemyLayer would then write a history entry for a
        // scripted raid that does its own recording.
        getEventDispatcher()->dispatchCustomEvent(events::kTutorialControlUsed, events::kKeyTutorialEnemy);
        SoundManager::getInstance()->changeBGM(gameData().getAreaBgm(1), 0.5f);
        runawayAction();
    }
    if (!GameManager::isUserEvent()) playStatistics().incEnemyDown();
    return true;
}
