/*
 * Builds the splash layer and leads from it into the game. init() lays down the picture, runs the
 * game's setup and then adds the start button. The start text is two labels on one spot: a still
 * one and, above it, the blinking title of the button. A tap ends in start(), which saves, gives
 * up the key registration, fades the layer out and hands over to SceneFlow.
 */
#include "app/TopScene.h"

#include "app/SceneFlow.h"
#include "engine/action/CompositeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/PropertyActions.h"
#include "engine/base/CreateFunc.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "services/AdManager.h"
#include "services/SoundManager.h"
#include "state/GameData.h"
#include "state/GameManager.h"
#include "state/StorageManager.h"

#include <cmath>

namespace {

constexpr float kStartFontSize = 50.f;
constexpr int kStartOutline = 5;
constexpr float kStartBelowCentre = 170.f;
// The finger-sized touch area of the title-only start button (its plate in the splash
// picture is 380 x 104).
constexpr float kStartTouchWidth = 380.f;
constexpr float kStartTouchHeight = 104.f;
// The title at rest under the blinking one, so the button reads at its dimmest.
constexpr eng::Color3B kRestingTitle{255, 248, 228};
constexpr eng::Color4B kRestingOutline{0, 0, 0, 255};
constexpr float kBlinkSeconds = 1.f;
constexpr float kLeaveSeconds = 0.5f;

} // namespace

eng::Scene* TopScene::createScene()
{
    auto* scene = eng::Scene::create();
    if (auto* layer = create()) scene->addChild(layer);
    return scene;
}

TopScene* TopScene::create() { return create_func<TopScene>::create(); }

// Picks the picture by which of the two ratios, 0.666 or 0.564, is nearer. A 640 x 1136 design
// gives 0.563, about 0.103 from the first and 0.001 from the second, so the tall one is used; 640
// x 960 gives 0.667 and the plain one. A tie falls to the plain one.
std::string TopScene::splashImageFor(const eng::Size& design)
{
    const float aspect = design.width / design.height;
    return std::fabs(aspect - 0.666f) > std::fabs(aspect - 0.564f) ? "splash_tall.png" : "splash.png";
}

bool TopScene::init()
{
    if (!Layer::init()) return false;
    // Lets the fade in start() reach the picture and the titles below this layer.
    setCascadeOpacityEnabled(true);
    addSplashImage();
    // The save must be complete before anything on the splash can be tapped.
    SceneFlow::initGame();
    addStartButton();
    // start() takes this registration back before the layer is removed.
    AdManager::getInstance()->setKeyReleased(this);
    return true;
}

void TopScene::addSplashImage()
{
    auto* image = eng::Sprite::create(splashImageFor(eng::Director::getInstance()->getWinSize()));
    if (!image) return;
    const eng::Size size = image->getContentSize();
    // A sprite is placed by its centre, so half its own size puts its lower left corner on the
    // layer's origin.
    image->setPosition(size.width / 2.f, size.height / 2.f);
    addChild(image);
}

void TopScene::addStartButton()
{
    startButton_ = eng::ui::Button::create();
    startButton_->setTitleFontName(GameManager::fontName());
    startButton_->setTitleFontSize(kStartFontSize);
    startButton_->setTitleColor(eng::Color3B::WHITE);
    startButton_->setTitleText(gameTexts().get(TextKey::StartButton));
    if (auto* title = startButton_->getTitleLabel()) title->enableOutline(eng::Color4B(0, 0, 0, 255), kStartOutline);
    startButton_->setMinimumSize({kStartTouchWidth, kStartTouchHeight});
    startButton_->setSwallowTouches(true);
    startButton_->setCascadeOpacityEnabled(true);

    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    startButton_->setPosition(visible.width * 0.5f, visible.height * 0.5f - kStartBelowCentre);
    // Added before the button, so that at equal z-order the resting title is drawn beneath the
    // blinking one.
    addRestingTitle(startButton_->getPosition());
    startButton_->addTouchEventListener([this](eng::Ref*, eng::ui::Button::TouchEventType type) {
        if (type == eng::ui::Button::TouchEventType::ENDED) start();
    });
    addChild(startButton_);

    // One blink takes two seconds. The button starts out opaque, so the first visible change is
    // the fade down.
    startButton_->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::FadeTo::create(kBlinkSeconds, 255), eng::FadeTo::create(kBlinkSeconds, 0))));
}

void TopScene::addRestingTitle(const eng::Vec2& position)
{
    eng::Label* title = eng::Label::createWithTTF(GameManager::getFontConfig(kStartFontSize),
                                                  gameTexts().get(TextKey::StartButton), eng::TextHAlignment::CENTER);
    if (!title) return;
    title->setTextColor(eng::Color4B(kRestingTitle, 255));
    title->enableOutline(kRestingOutline, kStartOutline);
    title->setPosition(position);
    title->setName("start_resting_title");
    addChild(title);
}

void TopScene::start()
{
    SoundManager::getInstance()->playOpen();
    StorageManager::getInstance()->save();
    // A second tap during the fade must not start the next scene twice.
    startButton_->setEnabled(false);
    AdManager::getInstance()->removeKeyReleased();
    // The scene changes only after the half-second fade. The layer is detached first, so the
    // callback must not use a member after that; nextScene is a static call.
    runAction(eng::Sequence::create(eng::FadeOut::create(kLeaveSeconds), eng::CallFunc::create([this] {
                                        removeFromParentAndCleanup(true);
                                        SceneFlow::nextScene(SceneFlow::kTransitionNone);
                                    })));
}
