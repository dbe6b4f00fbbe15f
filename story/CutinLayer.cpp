/*
 * Builds the cut-in and lets two sets of timed actions run it to its end. `init` lays the black
 * sprite below a scaled container with the pictures, then calls `startAnimation`, which gives each
 * picture its own delayed slide and the layer one sequence for sound, fade, announcement and
 * removal. In a replay the close button can end it sooner, with another payload on the same event.
 */
#include "story/CutinLayer.h"

#include "engine/action/Actions.h"
#include "engine/base/CreateFunc.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "services/SoundActions.h"
#include "services/SoundManager.h"
#include "state/GameManager.h"
#include "story/ReplayCloseButton.h"
#include "widgets/PopupFrame.h"
#include "widgets/StoryEvents.h"
#include "widgets/VisibleScreen.h"

#include <cstdio>

namespace {

// The pictures are drawn for this screen height.
constexpr float kDrawnHeight = 1136.f;
constexpr float kSlideSeconds = 0.3f;

} // namespace

CutinLayer* CutinLayer::create(const std::string& name) { return create_func<CutinLayer>::create(name); }

bool CutinLayer::init(const std::string& /*name*/)
{
    if (!initFrame({.fadeInSeconds = 0.f})) return false;
    const eng::Size v = screen::visibleSize();
    const float k = kDrawnHeight / v.height;

    eng::Sprite* black = GameManager::makeBlackSprite();
    black->setCascadeOpacityEnabled(true);
    addChild(black);

    container_ = eng::Layer::create();
    container_->setCascadeOpacityEnabled(true);
    addChild(container_);
    // Picture 1 is added last so that it is drawn on top.
    for (int n = kPictureCount; n >= 1; --n) {
        char file[64];
        std::snprintf(file, sizeof file, "%sani_op_0%d.png", "Images/animation/", n);
        eng::Sprite* picture = eng::Sprite::create(file);
        // An empty sprite stands in for a picture that cannot be created, because `startAnimation`
        // uses every entry without a null check.
        if (!picture) picture = eng::Sprite::create();
        // The factor k cancels the container's scale set below. At 640 by 1136, k is 1: picture 2
        // starts at x = 960, right of the screen, the others at -320, and all settle at 320.
        const float x = n == 2 ? 1.5f * v.width * k : -v.width / 2.f * k;
        picture->setPosition(x, v.height / 2.f);
        container_->addChild(picture);
        pictures_[n - 1] = picture;
    }

    if (GameManager::isUserEvent()) {
        addChild(makeReplayCloseButton([this] {
            getEventDispatcher()->dispatchCustomEvent(story::kTalkFinished, std::string(story::kReplayClosed));
            // Comes last, since removal can free the layer that this lambda refers to.
            removeFromParent();
        }));
    }
    SoundManager::getInstance()->changeBGM("bgm_op_animation.mp3", 0.5f);
    container_->setScale(v.height / kDrawnHeight);
    startAnimation();
    return true;
}

eng::Node* CutinLayer::getPicture(int n) const { return n >= 1 && n <= kPictureCount ? pictures_[n - 1] : nullptr; }

void CutinLayer::startAnimation()
{
    const eng::Size v = screen::visibleSize();
    // Picture n waits n seconds and slides for 0.3, so they settle at 1.3, 2.3 and 3.3 s.
    for (int n = 1; n <= kPictureCount; ++n) {
        eng::Node* picture = pictures_[n - 1];
        const eng::Vec2 settled(v.width / 2.f, picture->getPositionY());
        picture->runAction(
            eng::Sequence::create(eng::DelayTime::create(static_cast<float>(n)),
                                  eng::EaseBackOut::create(eng::MoveTo::create(kSlideSeconds, settled))));
    }
    runAction(eng::Sequence::create(
        eng::DelayTime::create(2.f), PlaySE::create("se_op_eat.mp3"), eng::DelayTime::create(4.f),
        eng::FadeTo::create(0.5f, 0), eng::CallFunc::create([this] {
            getEventDispatcher()->dispatchCustomEvent(story::kTalkFinished, std::string(story::kCutinLayerDone));
        }),
        eng::RemoveSelf::create()));
}
