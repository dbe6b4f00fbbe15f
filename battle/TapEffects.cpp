/*
 * Answers one battle tap with sound and short-lived nodes, keeping no state between taps. The
 * strike function draws two random points near the top of the visible area, one for the puffs and
 * one for the thrown people, then loops over the puffs, rolling separately for an extra flash and
 * a person at each. Nodes that could not be created are skipped, and the puff point is still
 * returned.
 */
#include "battle/TapEffects.h"

#include "battle/TouchSprite.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "services/SoundManager.h"
#include "state/GameManager.h"
#include "widgets/SmokeSprite.h"

#include <cstdio>

namespace {

constexpr int kPuffs = 4;
constexpr float kPersonScale = 0.3f;

eng::Vec2 randomOffset(int reach)
{
    return {static_cast<float>(GameManager::getRand(0, 2 * reach) - reach),
            static_cast<float>(GameManager::getRand(0, 2 * reach) - reach)};
}

void playStrikeSound()
{
    char name[32];
    // The number is padded to two digits, so a roll of 3 plays se_attack03.mp3.
    std::snprintf(name, sizeof name, "%s%02d.mp3", "se_attack", GameManager::getRand(1, 4));
    SoundManager::getInstance()->playSE(name);
}

// A person of a random kind flung downwards, spinning and fading, from `from`.
void throwPerson(eng::Node& effects, const eng::Vec2& from)
{
    char frame[32];
    std::snprintf(frame, sizeof frame, "peace_%02d_01.png", GameManager::getRand(1, 7));
    eng::Sprite* person = eng::Sprite::createWithSpriteFrameName(frame);
    if (!person) return;
    person->setPosition(from);
    person->setScale(kPersonScale);
    effects.addChild(person);
    // The last delay and fade add up to the 1 s of the jump and spin (0.8 + 0.2), so the person is
    // fully faded when the sequence reaches its removal.
    const eng::Vec2 flight = GameManager::getAngle2Vec2(GameManager::getRand(180, 359), GameManager::getRand(10, 300));
    const float spin = static_cast<float>((GameManager::getRand(0, 1) == 0 ? -1 : 1) * GameManager::getRand(0, 720));
    person->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::JumpBy::create(1.f, flight, 100.f, 1), eng::RotateBy::create(1.f, spin),
                           eng::Sequence::create(eng::DelayTime::create(0.8f), eng::FadeOut::create(0.2f))),
        eng::RemoveSelf::create()));
}

} // namespace

eng::Vec2 TapEffects::strike(eng::Node& flashes, eng::Node& effects, const eng::Vec2& tap)
{
    if (TouchSprite* flash = TouchSprite::create(tap)) flashes.addChild(flash);
    playStrikeSound();

    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    const auto width = static_cast<int>(visible.width);
    // On a 640 wide view x falls between 150 and 490; a view narrower than 300 would turn the
    // bounds round.
    const eng::Vec2 centre(static_cast<float>(GameManager::getRand(150, width - 150)),
                           visible.height - static_cast<float>(GameManager::getRand(50, 170)));
    const eng::Vec2 launch(static_cast<float>(GameManager::getRand(width / 2 - 50, width / 2 + 50)),
                           visible.height - static_cast<float>(GameManager::getRand(50, 220)));
    for (int i = 0; i < kPuffs; ++i) {
        // Shared by this round's puff and flash, so they coincide; a person takes only its x.
        const eng::Vec2 offset = randomOffset(100);
        if (SmokeSprite* smoke = SmokeSprite::create(centre + offset)) effects.addChild(smoke);
        if (GameManager::getRand(0, 6) == 0) {
            if (TouchSprite* flash = TouchSprite::create(centre + offset)) {
                flash->setScale(0.5f);
                effects.addChild(flash);
            }
        }
        // One chance in four over four puffs averages one person a tap.
        if (GameManager::getRand(0, 3) == 0)
            throwPerson(effects, launch + eng::Vec2(offset.x, static_cast<float>(GameManager::getRand(-25, 25))));
    }
    return centre;
}
