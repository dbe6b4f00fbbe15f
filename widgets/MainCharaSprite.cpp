/*
 * Draws the princess from her costume's sheet and answers taps with a short cheer. The tap handler
 * checks the button mask, the state, the area and the vitality, then starts the cheer and sends
 * the cheer event with the touch position. The cheer ends by going back to the idle picture, which
 * depends on the default pattern set from outside.
 */
#include "widgets/MainCharaSprite.h"

#include "engine/action/Actions.h"
#include "engine/base/CreateFunc.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "services/SoundManager.h"
#include "state/AdCounters.h"
#include "state/GameData.h"
#include "state/GameManager.h"
#include "state/Progress.h"
#include "widgets/SpriteHit.h"
#include "widgets/TextureManager.h"
#include "widgets/TwoFrameAnimation.h"

#include <cstdio>

namespace {

// The sheet frame of each idle picture.
constexpr int kPatternFrames[] = {1, 4, 5, 6, 7};
constexpr int kEndingSeenFlag = 5;
constexpr int kGatPrincessTapped = 116;
// The interstitial asked for when the last vitality point goes.
constexpr int kAdLastVitality = 6;

} // namespace

MainCharaSprite* MainCharaSprite::create(int costume, bool displayOnly)
{
    return create_func<MainCharaSprite>::create(costume, displayOnly);
}

std::string MainCharaSprite::sheetPath() const
{
    char path[64];
    std::snprintf(path, sizeof path, "%stex_chara_%02d.plist", "Images/character/", costume_);
    // Costume 3 gives "Images/character/tex_chara_03.plist".
    return path;
}

std::string MainCharaSprite::frameName(int frame) const
{
    char name[32];
    std::snprintf(name, sizeof name, "main_%02d_%02d.png", costume_, frame);
    return name;
}

bool MainCharaSprite::init(int costume, bool displayOnly)
{
    costume_ = costume;
    TextureManager::getInstance()->addTexture(sheetPath());
    // The sheet has to be loaded before its frame is looked up; if the frame is missing she starts
    // as an empty sprite, and init fails only when that fails too.
    if (!initWithSpriteFrameName(getDefPattName()) && !Sprite::init()) return false;
    state_ = eIdle;
    setScale(kScale);
    setAnchorPoint({0.5f, 0.f});
    setPosition(eng::Director::getInstance()->getVisibleSize().width / 2.f, 180.f);
    if (!displayOnly) {
        auto* listener = eng::EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(true);
        listener->onTouchBegan = [this](eng::Touch* touch, eng::Event*) { return onTouchBegan(touch); };
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    }
    return true;
}

// Releases the path that init loaded, so costume_ must not change in between.
MainCharaSprite::~MainCharaSprite() { TextureManager::getInstance()->removeTexture(sheetPath()); }

std::string MainCharaSprite::getDefPattName() const
{
    // Pattern 2 gives frame 5; a pattern outside 0 to 4 falls back to frame 1.
    const int pattern = defaultPattern_ >= 0 && defaultPattern_ <= 4 ? defaultPattern_ : 0;
    return frameName(kPatternFrames[pattern]);
}

void MainCharaSprite::setDefaultPatt(int pattern)
{
    // Stored before the comparison, because stop() picks the picture from this field. An equal
    // pattern returns early and leaves a running cheer alone.
    defaultPattern_ = pattern;
    if (pattern == shownPattern_) return;
    stop();
    shownPattern_ = pattern;
}

void MainCharaSprite::stop()
{
    stopAllActions();
    setSpriteFrame(getDefPattName());
    state_ = eIdle;
}

void MainCharaSprite::makeAnimationPattern(const std::string& frameA, const std::string& frameB, float delay, int times)
{
    runAction(makeTwoFrameAnimation(frameA, frameB, delay, times));
}

bool MainCharaSprite::onTouchBegan(eng::Touch* touch)
{
    if (progress().isButtonMask(Progress::eMaskPrincess) || !touchHitsNode(*this, *touch)) return false;
    // A tap during a cheer is accepted and starts it over. Each refusal returns false, so the
    // touch is not swallowed.
    if ((state_ != eIdle && state_ != eCheer) || GameManager::isUserEvent()) return false;
    const int area = progress().getNowAreaNumber();
    // Areas 0 and 12 take no taps until the flag is 1.
    if (progress().getGameFlag(kEndingSeenFlag) != 1 && (area == 0 || area == 12)) return false;

    stopAllActions();
    const int vitality = progress().getVitalityGauge();
    if (vitality == 0) {
        // Tired out: an interrupted cheer settles back instead of freezing mid-move.
        if (state_ == eCheer) {
            stop();
            // stop() resets the picture and state but not the scale, which the cut-off cheer may
            // have left anywhere up to 0.48.
            setScale(kScale);
        }
        return false;
    }
    // The gauge is read before the cheer event goes out, so 1 means this tap uses the last point.
    if (vitality == 1) adCounters().reqAdInter(kAdLastVitality);
    gameData().sendGatEvent(kGatPrincessTapped);
    cheer();
    SoundManager::getInstance()->playSE("se_game_yell.mp3");
    const eng::Vec2 at = touch->getLocation();
    getEventDispatcher()->dispatchCustomEvent(
        kCheerEvent, eng::ValueMap{{events::kKeyPosX, eng::Value(at.x)}, {events::kKeyPosY, eng::Value(at.y)}});
    return true;
}

void MainCharaSprite::cheer()
{
    state_ = eCheer;
    makeAnimationPattern(frameName(2), frameName(3), 0.2f, 1);
    // Runs beside the two-frame animation; the swell and the wait take 0.1 + 0.1 + 0.4 = 0.6 s
    // before stop() ends the cheer.
    runAction(eng::Sequence::create(eng::ScaleTo::create(0.1f, 0.48f), eng::ScaleTo::create(0.1f, kScale),
                                    eng::DelayTime::create(0.4f), eng::CallFunc::create([this] { stop(); })));
}
