/*
 * Throws a bomb sprite along an arc to a random landing point and reports where it came down.
 * After create and init have set it up, runBomb places it at the start, draws the target and
 * queues flight, landing callback and removal as one sequence. The removal comes last, so the
 * landing event goes out while the sprite still exists.
 */
#include "battle/BombSprite.h"

#include "engine/action/Actions.h"
#include "engine/base/CreateFunc.h"
#include "engine/event/EventDispatcher.h"
#include "services/SoundManager.h"
#include "state/GameManager.h"
#include "state/Progress.h"
#include "widgets/AreaEventName.h"
#include "widgets/DepthActions.h"
#include "widgets/GameEvents.h"

BombSprite* BombSprite::create() { return create_func<BombSprite>::create(); }

bool BombSprite::init()
{
    // A missing frame falls back to an empty sprite, so the bomb still flies and lands without a
    // picture.
    if (!initWithSpriteFrameName("battle_bomb.png") && !Sprite::init()) return false;
    setBaseScale(kBaseScale);
    setAnchorPoint({0.5f, 0.f});
    setWorldPosition({0.f, 0.f, -600.f});
    return true;
}

void BombSprite::runBomb(const eng::Vec3& start)
{
    setWorldPosition(start);
    const int nearest = GameManager::is4inch() ? 380 : 300;
    // x lies between -200 and 200; z starts at -180 and reaches 200 on the 4-inch screen (380 -
    // 180), 120 elsewhere.
    const eng::Vec3 target(static_cast<float>(GameManager::getRand(0, 400) - 200), 0.f,
                           static_cast<float>(GameManager::getRand(0, nearest) - 180));
    // The flight time follows from the distance: a length of 600 at kSpeed 300 takes 2 seconds.
    const auto duration = static_cast<float>(GameManager::getLength(start, target) / kSpeed);
    runAction(eng::Sequence::create(JumpToDepth::create(duration, target, kArcHeight, 1),
                                    eng::CallFunc::create([this, target] {
                                        SoundManager::getInstance()->playSE("se_enemy_hit.mp3");
                                        // The bomb lands on the page the player is looking at, whatever the current
                                        // area.
                                        const int page = progress().getNowPage() + 1;
                                        getEventDispatcher()->dispatchCustomEvent(
                                            events::areaEventName(events::kBombLanded, page),
                                            eng::ValueMap{{events::kKeyPosX, eng::Value(static_cast<int>(target.x))},
                                                          {events::kKeyPosY, eng::Value(static_cast<int>(target.y))},
                                                          {events::kKeyPosZ, eng::Value(static_cast<int>(target.z))}});
                                    }),
                                    eng::RemoveSelf::create()));
}
