/*
 * Plays a battle that cannot be lost, as a chain of timed stages on one layer. A cut-in picture
 * slides in, startTapping() opens the field to touches and starts the countdown, and timeAction()
 * closes it again. With at least one tap the closing pictures follow; without one the layer goes
 * straight to finish(). effects_ holds the cut-in, the dark field and the tap effects, while the
 * closing pictures lie on a black layer above it. finish() reports the taps and removes
 * everything; the close-all handler removes the layer early without that report.
 */
#include "battle/BattleEndingLayer.h"

#include "battle/TapEffects.h"
#include "engine/action/Actions.h"
#include "engine/base/CreateFunc.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/ClippingRectangleNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "services/SoundManager.h"
#include "state/GameData.h"
#include "state/GameManager.h"
#include "state/Progress.h"
#include "state/RaidState.h"
#include "widgets/GameBroadcasts.h"
#include "widgets/GameEvents.h"
#include "widgets/PopupFrame.h"
#include "widgets/VisibleScreen.h"

#include <cstdio>
#include <vector>

namespace {

constexpr float kFieldTopMargin = 420.f;
// Thirty steps of 0.2 take the clock from 7 to 1, which makes six seconds of tapping. If rounding
// leaves 1.0000005, a limit of exactly 1 would allow a thirty-first step.
constexpr float kTimeUpBelow = 1.f + 1e-3f; // see BattleLayer: fifths of a second in floats
// How each closing picture enters: from the right, from the left, or fading in the middle.
enum Entry { eFromRight = 0, eFromLeft = 1, eFadeIn = 2 };
// Entry n - 1 belongs to picture n and must agree with the steps in cutinAnime(), which slide
// pictures 1, 2, 3, 5 and 6 and fade in the others. A sliding picture marked eFadeIn would start
// at opacity 0 and stay unseen, since its step only moves it.
constexpr Entry kEntries[BattleEndingLayer::kEndPictures] = {eFromLeft,  eFromRight, eFromLeft, eFadeIn, eFromLeft,
                                                             eFromRight, eFadeIn,    eFadeIn,   eFadeIn, eFadeIn,
                                                             eFadeIn,    eFadeIn,    eFadeIn};

// Falls back to an empty sprite when the picture cannot be loaded, so callers can place and
// animate the result without a null check.
eng::Sprite* animationPicture(const char* file)
{
    char path[64];
    std::snprintf(path, sizeof path, "%s%s", "Images/animation/", file);
    eng::Sprite* picture = eng::Sprite::create(path);
    return picture ? picture : eng::Sprite::create();
}

// Binds an action to a node of its own, so that one sequence run by the layer can drive several
// pictures in order.
eng::FiniteTimeAction* on(eng::Node* node, eng::FiniteTimeAction* action)
{
    return eng::TargetedAction::create(node, action);
}

} // namespace

BattleEndingLayer* BattleEndingLayer::create() { return create_func<BattleEndingLayer>::create(); }

bool BattleEndingLayer::init()
{
    if (!initFrame({.offset = {0.f, -kFieldTopMargin}, .fadeInSeconds = 0.f})) return false;
    // Starts transparent; startTapping() fades the layer in once the cut-in is over.
    setOpacity(0);
    effects_ = eng::Layer::create();
    effects_->setCascadeOpacityEnabled(true);
    effects_->addChild(eng::Layer::create());
    addChild(effects_);
    cutinAction();
    closeOnCloseAll([this] {
        // Stops the pending sequence first, so that its startTapping() or finish() callback does
        // not run after the close.
        stopAllActions();
        getEventDispatcher()->dispatchCustomEvent(events::kBattleClosed);
        removeFromParent();
    });
    return true;
}

void BattleEndingLayer::cutinAction()
{
    const eng::Size visible = screen::visibleSize();
    // The clip leaves out the top 420 points, so the picture slides in without covering the area
    // above the field.
    auto* clip =
        eng::ClippingRectangleNode::create(eng::Rect(0.f, 0.f, visible.width, visible.height - kFieldTopMargin));
    effects_->addChild(clip);
    eng::Sprite* picture = animationPicture("ani_att_02.png");
    picture->setAnchorPoint({0.f, 0.f});
    picture->setPosition(-visible.width, 0.f);
    clip->addChild(picture);
    // The slide takes 0.5 s and the hold 1 s, so tapping opens 1.5 s after the cut-in begins.
    runAction(
        eng::Sequence::create(eng::CallFunc::create([] { SoundManager::getInstance()->playSE("se_attack00.mp3"); }),
                              on(picture, eng::EaseBackOut::create(eng::MoveTo::create(0.5f, {0.f, 0.f}))),
                              eng::DelayTime::create(1.f), eng::CallFunc::create([this] { startTapping(); })));
}

void BattleEndingLayer::startTapping()
{
    const eng::Size visible = screen::visibleSize();
    field_ = eng::LayerColor::create({0, 0, 0, 0}, 640.f, 758.f);
    // Layers ignore their anchor point by default; with that turned off, the anchor at top centre
    // hangs the field from the lower edge of the top margin.
    field_->setIgnoreAnchorPointForPosition(false);
    field_->setAnchorPoint({0.5f, 1.f});
    field_->setPosition(visible.width / 2.f, visible.height - kFieldTopMargin);
    field_->runAction(eng::FadeTo::create(0.2f, 128));
    effects_->addChild(field_);
    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](eng::Touch* touch, eng::Event*) { return onTouchBegan(touch); };
    // The listener is offered each new touch separately, and no finger is remembered, so several
    // fingers can strike at once.
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, field_);

    runAction(eng::FadeIn::create(0.3f));
    timeLeft_ = kTappingSeconds;
    taps_ = 0;
    raidState().setAttackTapCount(0);
    schedule(&BattleEndingLayer::timeAction, kStep);
    tapping_ = true;
}

bool BattleEndingLayer::onTouchBegan(eng::Touch* touch)
{
    // Returning false leaves the touch to other listeners, which is what happens once the time is
    // up and the closing pictures play.
    if (!tapping_ || !field_) return false;
    // The castle above the field takes the blows too.
    if (!screen::visibleRect().containsPoint(touch->getLocation())) return false;
    tapAction(touch->getLocation());
    return true;
}

// Sets the fort to zero at every tap, not just the first; repeated taps change nothing but the
// count and the effects.
void BattleEndingLayer::tapAction(const eng::Vec2& point)
{
    ++taps_;
    TapEffects::strike(*effects_, *effects_, point);
    // The last fort breaks at the first blow; the peace count is not touched.
    progress().setAreaFortHp(0.0);
    GameBroadcasts::updateFortBg();
    GameBroadcasts::updateEnemyGauge(0.0, gameData().getAreaFortHpMax(progress().getNowAreaNumber()));
}

void BattleEndingLayer::timeAction(float dt)
{
    timeLeft_ -= dt;
    if (timeLeft_ >= kTimeUpBelow) return;
    unschedule(&BattleEndingLayer::timeAction);
    tapping_ = false;
    // The closing animation calls finish() itself at its end, so this path must return here or the
    // result would be reported twice.
    if (taps_ > 0) {
        cutinAnime();
        return;
    }
    finish();
}

void BattleEndingLayer::finish()
{
    // The tap count goes out before the closed event and while the layer is still attached.
    getEventDispatcher()->dispatchCustomEvent(events::kBattleFinished, taps_);
    getEventDispatcher()->dispatchCustomEvent(events::kBattleClosed);
    if (effects_) effects_->removeFromParent();
    effects_ = nullptr;
    removeFromParent();
}

void BattleEndingLayer::cutinAnime()
{
    const eng::Size visible = screen::visibleSize();
    // The stage is scaled to a height of 1136, and stretch is the inverse of that scale. On a 640
    // x 960 screen the scale is 0.845 and stretch 1.183, so a picture from the right starts at x
    // 1136 instead of 960 and is still off to the side after the shrinking.
    const float stretch = 1136.f / visible.height;
    auto* black = eng::LayerColor::create({0, 0, 0, 255}, visible.width, visible.height);
    black->setOpacity(0);
    black->setCascadeOpacityEnabled(true);
    addChild(black);
    auto* stage = eng::Layer::create();
    stage->setCascadeOpacityEnabled(true);
    stage->setScale(visible.height / 1136.f);
    black->addChild(stage);

    std::vector<eng::Sprite*> pictures;
    for (int n = 1; n <= kEndPictures; ++n) {
        char file[32];
        std::snprintf(file, sizeof file, "ani_end_%02d.png", n);
        eng::Sprite* picture = animationPicture(file);
        switch (kEntries[n - 1]) {
        case eFromRight: picture->setPosition(1.5f * visible.width * stretch, visible.height / 2.f); break;
        case eFromLeft: picture->setPosition(-0.5f * visible.width * stretch, visible.height / 2.f); break;
        case eFadeIn:
            picture->setPosition(visible.width / 2.f, visible.height / 2.f);
            picture->setOpacity(0);
            break;
        }
        stage->addChild(picture);
        pictures.push_back(picture);
    }
    SoundManager::getInstance()->changeBGM("bgm_ED_ani.mp3", 0.5f);

    const eng::Vec2 middle(visible.width / 2.f, visible.height / 2.f);
    auto slide = [&](int n) {
        return on(pictures[n - 1], eng::EaseBackOut::create(eng::MoveTo::create(0.3f, middle)));
    };
    auto fadeIn = [&](int n) { return on(pictures[n - 1], eng::FadeIn::create(0.3f)); };
    auto pause = [](float seconds) { return eng::DelayTime::create(seconds); };

    // The steps run one after another and add up to about 12.1 s, from the black fading in to
    // finish().
    std::vector<eng::FiniteTimeAction*> steps{on(black, eng::FadeIn::create(0.3f))};
    for (int n : {1, 2, 3})
        steps.insert(steps.end(), {slide(n), pause(0.5f)});
    steps.insert(steps.end(), {fadeIn(4), pause(0.5f)});
    // Clears the first four pictures together; from the fifth on, each new picture simply covers
    // the earlier ones, being a later child of the stage.
    steps.push_back(
        eng::Spawn::create(on(pictures[0], eng::FadeOut::create(0.3f)), on(pictures[1], eng::FadeOut::create(0.3f)),
                           on(pictures[2], eng::FadeOut::create(0.3f)), on(pictures[3], eng::FadeOut::create(0.3f))));
    for (int n : {5, 6})
        steps.insert(steps.end(), {slide(n), pause(0.5f)});
    for (int n = 7; n <= kEndPictures; ++n)
        steps.insert(steps.end(), {fadeIn(n), pause(n == kEndPictures ? 1.f : 0.5f)});
    // The battle effects fade while the black layer still hides them, so they do not show again
    // when the black fades out.
    steps.push_back(on(effects_, eng::FadeOut::create(0.1f)));
    steps.push_back(on(black, eng::FadeOut::create(0.5f)));
    steps.push_back(eng::CallFunc::create([this] { finish(); }));
    runAction(eng::Sequence::createWithActions(steps));
}
