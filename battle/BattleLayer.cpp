/*
 * Runs one battle from the first popup to the result, each stage starting the next through a
 * button or the end of an action sequence. onStartPressed() leads to the cut-in,
 * prepareCountdown() sets up the field, the second popup and the clock, and startCountdown() opens
 * the field to taps. The peace count is copied at that moment and sets the damage of each tap, but
 * it is not deducted until timeUp(). Fort damage, in contrast, is stored at every tap. tapping_ is
 * the gate for touches, and popupLayer_ carries the popups, cut-in, overlay and clock, so they
 * fade together at the end.
 */
#include "battle/BattleLayer.h"

#include "battle/ResultLayer.h"
#include "battle/TapEffects.h"
#include "engine/action/Actions.h"
#include "engine/base/CreateFunc.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/ClippingRectangleNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "services/AdManager.h"
#include "services/SoundManager.h"
#include "state/AdCounters.h"
#include "state/BattleRules.h"
#include "state/GameData.h"
#include "state/GameManager.h"
#include "state/PlayStatistics.h"
#include "state/Progress.h"
#include "state/RaidState.h"
#include "widgets/GameBroadcasts.h"
#include "widgets/GameEvents.h"
#include "widgets/MenuParts.h"
#include "widgets/NumberSprite.h"
#include "widgets/PopupFrame.h"
#include "widgets/VisibleScreen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

const eng::Color4B kBrown(87, 62, 28, 255);
constexpr int kEndingSeenFlag = 5;
constexpr int kAdBattleDeclined = 4;
// The countdown is stepped in fifths of a second; a little slack keeps the float
// steps from running one past the last second.
constexpr float kTimeUpBelow = 1.f + 1e-3f;
constexpr const char* kBattleMusic = "bgm_attack.mp3";
constexpr float kOverlayWidth = 640.f;
constexpr float kOverlayHeight = 758.f;
// The field band: below the HUD's 320 points and the 100 of the attack area.
constexpr float kFieldTopMargin = 420.f;

eng::ui::Button* makeButton(const char* normal, const char* pressed, const std::string& title, int fontSize)
{
    auto* button = eng::ui::Button::create(normal, pressed, "", eng::ui::TextureResType::PLIST);
    button->setCascadeOpacityEnabled(true);
    button->setTitleFontName(GameManager::fontName());
    button->setTitleFontSize(static_cast<float>(fontSize));
    button->setTitleText(title);
    return button;
}

// The cut-in picture `file` from the animation folder, at its bottom-left corner.
eng::Sprite* cutinPicture(const char* file)
{
    char path[64];
    std::snprintf(path, sizeof path, "%s%s", "Images/animation/", file);
    eng::Sprite* picture = eng::Sprite::create(path);
    // An empty sprite stands in for a picture that fails to load, so the cut-in keeps its timing
    // and needs no null checks.
    if (!picture) picture = eng::Sprite::create();
    picture->setAnchorPoint({0.f, 0.f});
    return picture;
}

// Aims the move at the picture, so the layer's own sequence can run both slides in turn.
eng::FiniteTimeAction* slideIn(eng::Node* picture, const eng::Vec2& to, float seconds)
{
    return eng::TargetedAction::create(picture, eng::EaseBackOut::create(eng::MoveTo::create(seconds, to)));
}

} // namespace

BattleLayer* BattleLayer::create() { return create_func<BattleLayer>::create(); }

bool BattleLayer::init()
{
    if (!initFrame({.offset = {0.f, -kFieldTopMargin}})) return false;
    // The ads are hidden from the first popup on; onClosePressed() shows them again when the
    // player declines.
    AdManager::getInstance()->bannerAdHidden(true);
    AdManager::getInstance()->wallAdHidden(true);
    // Works on a copy of the stored fort strength; tapAction() writes it back after each blow.
    fortHp_ = fortHpShown_ = progress().getAreaFortHp();

    popupLayer_ = eng::Layer::create();
    popupLayer_->setCascadeOpacityEnabled(true);
    addChild(popupLayer_);

    addPopup(
        gameTexts().get(TextKey::PopBattleStart), gameTexts().get(TextKey::PopBattleStartButton),
        [this](eng::Sprite* popup, eng::ui::Button*) { onStartPressed(popup); }, true);

    closeOnCloseAll([this] {
        // Cancels sequences still waiting, among them the one in timeUp() that spends the peace
        // and opens the result, so neither happens after a forced close.
        stopAllActions();
        getEventDispatcher()->dispatchCustomEvent(events::kBattleClosed);
        removeFromParent();
    });
    return true;
}

// Builds a popup with a text, one action button and, if closable, a close button. The two buttons
// carry the names "button" and "close", by which onStartPressed() finds them again. The popup is
// returned already growing in.
eng::Sprite* BattleLayer::addPopup(const std::string& text, const std::string& buttonTitle, PopupButton onButton,
                                   bool closable)
{
    eng::Sprite* popup = addWindow(kSmallWindowFile, kPopupTag, popupLayer_, GameManager::centerArea());
    const eng::Size size = popup->getContentSize();

    if (eng::Label* label =
            eng::Label::createWithTTF(GameManager::getFontConfig(32), text, eng::TextHAlignment::CENTER, 400)) {
        label->setTextColor(kBrown);
        label->setPosition(size.width / 2.f, size.height / 2.f + 60.f);
        popup->addChild(label);
    }
    if (closable) {
        auto* close = eng::ui::Button::create("popup_close.png", "", "", eng::ui::TextureResType::PLIST);
        // Makes the back key act on this button; the countdown popup is built without it and so
        // offers no way out of its own.
        close->setClosesOnBack(true);
        close->setPosition(size.width - 30.f, size.height - 12.f);
        close->addClickEventListener([this, close](eng::Ref*) {
            // Disabled before the handler runs, so a second press during the fade cannot close the
            // battle or count the ad request again.
            close->setEnabled(false);
            onClosePressed();
        });
        popup->addChild(close, 0, "close");
    }
    eng::ui::Button* button = makeButton("btn_s_on.png", "btn_s_off.png", buttonTitle, 30);
    button->setAnchorPoint({0.5f, 0.f});
    button->setPosition(size.width / 2.f, size.height / 2.f - 140.f);
    button->setSwallowTouches(true);
    // The handler is moved into the listener and so lives as long as the listener does. It gets
    // the popup and button as plain pointers, which are valid while the popup exists.
    button->addClickEventListener(
        [popup, button, onButton = std::move(onButton)](eng::Ref*) { onButton(popup, button); });
    popup->addChild(button, 0, "button");
    menu::growIn(*popup);
    return popup;
}

void BattleLayer::onClosePressed()
{
    SoundManager::getInstance()->playClose();
    AdManager::getInstance()->bannerAdHidden(false);
    AdManager::getInstance()->wallAdHidden(false);
    close();
    adCounters().reqAdInter(kAdBattleDeclined);
}

// Announces the close at once, before the 0.1 s fade; the layer removes itself when the fade is
// over.
void BattleLayer::close()
{
    getEventDispatcher()->dispatchCustomEvent(events::kBattleClosed);
    runAction(eng::Sequence::create(eng::FadeTo::create(0.1f, 0), eng::RemoveSelf::create()));
}

void BattleLayer::onStartPressed(eng::Sprite* popup)
{
    // Lets the start through once. Both buttons are disabled as well, so the player cannot start
    // the battle and decline it during the half second before the popup is removed.
    if (startPressed_) return;
    startPressed_ = true;
    if (auto* button = popup->getChildByName<eng::ui::Button*>("button")) button->setEnabled(false);
    if (auto* closeButton = popup->getChildByName<eng::ui::Button*>("close")) closeButton->setEnabled(false);
    SoundManager::getInstance()->playOpen();
    // Just free play turns into battle mode; another mode already in force is kept.
    if (progress().getGameMode() == GameMode::FreePlay) progress().setGameMode(GameMode::Battle);
    // The attack is counted when the player agrees to it, even if no tap follows.
    playStatistics().incAttackCount();
    popup->runAction(eng::FadeOut::create(0.1f));
    // The popup is invisible after 0.1 s and is removed at 0.5 s, just before the cut-in takes its
    // place.
    runAction(eng::Sequence::create(eng::DelayTime::create(0.5f), eng::CallFunc::create([this, popup] {
                                        popup->removeFromParent();
                                        cutinAction();
                                    })));
}

// Slides one picture in from the right and a second from the left, which covers the first because
// it is the later child. With the pauses it takes 1.9 s (0.3 + 0.3 + 0.3 + 1) until
// prepareCountdown().
void BattleLayer::cutinAction()
{
    SoundManager::getInstance()->changeBGM(kBattleMusic, 0.5f);
    const eng::Size visible = screen::visibleSize();
    auto* clip =
        eng::ClippingRectangleNode::create(eng::Rect(0.f, 0.f, visible.width, visible.height - kFieldTopMargin));
    popupLayer_->addChild(clip);
    // When is4inch() is false both pictures sit 120 points lower; the clip cuts off what falls
    // below the screen.
    const float y = GameManager::is4inch() ? 0.f : -120.f;
    eng::Sprite* first = cutinPicture("ani_att_01.png");
    eng::Sprite* second = cutinPicture("ani_att_02.png");
    first->setPosition(visible.width, y);
    second->setPosition(-visible.width, y);
    clip->addChild(first);
    clip->addChild(second);

    runAction(eng::Sequence::create(
        eng::CallFunc::create([] { SoundManager::getInstance()->playSE("se_attack00.mp3"); }),
        slideIn(first, {0.f, y}, 0.3f), eng::DelayTime::create(0.3f), slideIn(second, {0.f, y}, 0.3f),
        eng::DelayTime::create(1.f), eng::CallFunc::create([this] { prepareCountdown(); })));
}

void BattleLayer::prepareCountdown()
{
    // The overlay comes first, so the popup added after it lies in front and its button gets
    // touches before the overlay's listener. Until the button is pressed tapping_ is false and the
    // overlay lets touches pass.
    addOverlay();
    addPopup(
        gameTexts().get(TextKey::PopBattleBefor), gameTexts().get(TextKey::PopBattleBeforButton),
        [this](eng::Sprite* popup, eng::ui::Button* button) {
            // One press only: a second would reset the clock and the tap count and schedule the
            // countdown again.
            button->setEnabled(false);
            startCountdown(popup);
        },
        false);
    addTimeFrame();
}

void BattleLayer::addOverlay()
{
    const eng::Size visible = screen::visibleSize();
    overlay_ = eng::LayerColor::create({0, 0, 0, 0}, kOverlayWidth, kOverlayHeight);
    // Layers ignore their anchor by default; with this off, the overlay hangs by its top centre
    // from the bottom of the top margin.
    overlay_->setIgnoreAnchorPointForPosition(false);
    overlay_->setAnchorPoint({0.5f, 1.f});
    overlay_->setPosition(visible.width / 2.f, visible.height - kFieldTopMargin);
    overlay_->runAction(eng::FadeTo::create(0.2f, 128));
    popupLayer_->addChild(overlay_);

    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](eng::Touch* touch, eng::Event*) { return onTouchBegan(touch); };
    listener->onTouchEnded = [this](eng::Touch* touch, eng::Event*) { onTouchEnded(touch); };
    // A cancelled touch is treated like a lifted finger. Otherwise fingerDown_ would stay set and
    // every later touch would be taken without a blow.
    listener->onTouchCancelled = [this](eng::Touch* touch, eng::Event*) { onTouchEnded(touch); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, overlay_);
}

void BattleLayer::addTimeFrame()
{
    eng::Sprite* frame = eng::Sprite::createWithSpriteFrameName("time_frame.png");
    // Without the frame or the label the battle still runs: timeLabel_ stays null and timeAction()
    // skips the display.
    if (!frame) return;
    frame->setAnchorPoint({0.f, 1.f});
    frame->setPosition(16.f, screen::visibleSize().height - 80.f);
    frame->setCascadeOpacityEnabled(true);
    popupLayer_->addChild(frame);
    char text[16];
    std::snprintf(text, sizeof text, "%d", static_cast<int>(kCountdownSeconds));
    timeLabel_ = eng::Label::createWithTTF(GameManager::getFontConfig(42), text, eng::TextHAlignment::RIGHT);
    if (!timeLabel_) return;
    timeLabel_->setTextColor(kBrown);
    timeLabel_->enableOutline({255, 255, 255, 255}, 4);
    // Anchored at its right edge, so the number keeps its right margin whatever its width.
    timeLabel_->setAnchorPoint({1.f, 0.5f});
    timeLabel_->setPosition(194.f, 34.f);
    timeLabel_->setName("battle_time");
    frame->addChild(timeLabel_);
}

void BattleLayer::startCountdown(eng::Sprite* popup)
{
    SoundManager::getInstance()->playOpen();
    popup->setOpacity(0);
    popup->removeFromParent();
    timeLeft_ = kCountdownSeconds;
    taps_ = 0;
    // A snapshot for the whole battle. Peace gained while the clock runs neither strengthens the
    // blows nor is spent by timeUp().
    peaceInBattle_ = progress().getPeaceCount();
    raidState().setAttackInPeace(peaceInBattle_);
    raidState().setAttackTapCount(0);
    schedule(&BattleLayer::timeAction, kCountdownStep);
    tapping_ = true;
    // Looked up by tag in the parent, so the layer must already be attached. If there is no parent
    // or no such child, effects go into popupLayer_ instead.
    battleContainer_ = getParent() ? getParent()->getChildByTag(kBattleContainerTag) : nullptr;
}

bool BattleLayer::onTouchBegan(eng::Touch* touch)
{
    // One finger at a time: a second finger is taken and does nothing.
    if (fingerDown_) return true;
    if (!tapping_ || !overlay_) return false;
    // The darkened field and the fort above it both take the blows: a player who
    // strikes the fort itself must not spend the peace for nothing.
    if (!screen::visibleRect().containsPoint(touch->getLocation())) return false;
    // Set before the blow and held until this same finger lifts, so holding or dragging gives no
    // further blows; each one needs a fresh touch.
    fingerDown_ = true;
    fingerId_ = touch->getId();
    tapAction(touch->getLocation());
    return true;
}

void BattleLayer::onTouchEnded(eng::Touch* touch)
{
    // Only the finger that struck frees the field again.
    if (touch->getId() != fingerId_) return;
    fingerDown_ = false;
    fingerId_ = -1;
}

void BattleLayer::tapAction(const eng::Vec2& point)
{
    ++taps_;
    // Effects in the container are not children of this layer, so they can outlast the battle;
    // those in popupLayer_ go with it.
    eng::Node& effects = battleContainer_ ? *battleContainer_ : static_cast<eng::Node&>(*popupLayer_);
    const eng::Vec2 centre = TapEffects::strike(*popupLayer_, effects, point);

    const double damage = battle::tapDamage(peaceInBattle_);
    fortHpShown_ -= damage;
    fortHp_ = battle::struck(fortHp_, peaceInBattle_);
    // Stored with every blow rather than at the end, so damage already done stays even when the
    // battle is closed early.
    progress().setAreaFortHp(fortHp_);
    GameBroadcasts::updateFortBg();
    GameBroadcasts::updateEnemyGauge(fortHp_, gameData().getAreaFortHpMax(progress().getNowAreaNumber()));
    showDamage(centre, damage);
}

void BattleLayer::showDamage(const eng::Vec2& around, double damage)
{
    eng::Node* effects = battleContainer_ ? battleContainer_ : popupLayer_;
    // Scatters the numbers by up to 100 points each way around the blow, so quick taps do not
    // print on top of each other.
    const eng::Vec2 at = around + eng::Vec2(static_cast<float>(GameManager::getRand(0, 200) - 100),
                                            static_cast<float>(GameManager::getRand(0, 200) - 100));
    // Small damage keeps its decimals; from one peace up it is shown whole.
    NumberSprite* number = std::floor(damage) == 0.0 ? NumberSprite::create(at, damage)
                                                     : NumberSprite::create(at, static_cast<long long>(damage));
    if (number) effects->addChild(number);
}

void BattleLayer::timeAction(float dt)
{
    timeLeft_ -= dt;
    if (timeLeft_ >= kTimeUpBelow && timeLabel_) {
        char text[16];
        std::snprintf(text, sizeof text, "%d", static_cast<int>(timeLeft_));
        timeLabel_->setString(text);
    }
    if (timeLeft_ < kTimeUpBelow) timeUp();
}

void BattleLayer::timeUp()
{
    unschedule(&BattleLayer::timeAction);
    tapping_ = false;
    // Once the ending flag is set, and outside a user event, the music of area 0 returns instead
    // of that of the current area.
    const bool cleared = progress().getGameFlag(kEndingSeenFlag) == 1 && !GameManager::isUserEvent();
    SoundManager::getInstance()->changeBGM(gameData().getAreaBgm(cleared ? 0 : progress().getNowAreaNumber()), 0.5f);
    popupLayer_->runAction(eng::FadeOut::create(0.2f));
    // Waits out the 0.2 s fade of popupLayer_ before the battle is settled and replaced.
    runAction(eng::Sequence::create(eng::DelayTime::create(0.2f), eng::CallFunc::create([this] {
                                        if (!GameManager::isUserEvent()) {
                                            // Takes off what marched in rather than setting zero,
                                            // so peace earned meanwhile is kept: 500 at the start
                                            // and 530 now leaves 30. The floor at 0 covers a count
                                            // that fell during the battle. In a user event neither
                                            // peace nor tap statistics change.
                                            progress().setPeaceCount(
                                                std::max(0.0, progress().getPeaceCount() - peaceInBattle_));
                                            playStatistics().addTaps(taps_);
                                        }
                                        // Set before the result layer is created, so the final
                                        // count is in place when that layer is built.
                                        raidState().setAttackTapCount(taps_);
                                        // The result joins the parent before this layer leaves it,
                                        // because getParent() gives nothing after the removal.
                                        if (eng::Node* parent = getParent()) {
                                            if (ResultLayer* result = ResultLayer::create()) parent->addChild(result);
                                        }
                                        removeFromParent();
                                    })));
}
