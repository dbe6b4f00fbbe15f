#pragma once
// The tap battle: the whole peace population of the moment marches on the current
// area's fort. Two popups ask to go ahead, a cut-in plays, and for six seconds of a
// 7-to-1 countdown every tap on the dark field strikes the fort for a tenth of the
// peace that went into battle (one finger at a time). Then that peace is spent and
// the battle result takes over. Short-lived effects go into the main scene's battle
// container (the parent's child tagged 10000); "CLOSE16A6A" removes the battle at
// once.

#include "engine/base/Geometry.h"
#include "widgets/PopupFrame.h"

#include <functional>
#include <string>

namespace eng {
class Label;
class LayerColor;
class Sprite;
class Touch;
namespace ui {
class Button;
}
} // namespace eng

class BattleLayer : public PopupFrame {
public:
    static constexpr int kPopupTag = 1000;
    static constexpr int kBattleContainerTag = 10000;
    static constexpr float kCountdownSeconds = 7.f;
    static constexpr float kCountdownStep = 0.2f;

    static BattleLayer* create();
    bool init() override;

    void cutinAction();
    // One step of the countdown; the time is up once it falls below a second.
    void timeAction(float dt);
    // One tap at a screen point.
    void tapAction(const eng::Vec2& point);
    // Fades out and removes itself.
    void close();

    [[nodiscard]] bool isTapping() const { return tapping_; }
    [[nodiscard]] int getTaps() const { return taps_; }
    [[nodiscard]] float getTimeLeft() const { return timeLeft_; }
    [[nodiscard]] double getPeaceInBattle() const { return peaceInBattle_; }
    [[nodiscard]] eng::Node* getPopupLayer() const { return popupLayer_; }
    [[nodiscard]] eng::Label* getTimeLabel() const { return timeLabel_; }

private:
    // The button's handler is given the popup and the button.
    using PopupButton = std::function<void(eng::Sprite*, eng::ui::Button*)>;
    eng::Sprite* addPopup(const std::string& text, const std::string& buttonTitle, PopupButton onButton, bool closable);
    void onStartPressed(eng::Sprite* popup);
    void onClosePressed();
    void prepareCountdown();
    void addOverlay();
    void addTimeFrame();
    void startCountdown(eng::Sprite* popup);
    bool onTouchBegan(eng::Touch* touch);
    void onTouchEnded(eng::Touch* touch);
    void timeUp();
    void showDamage(const eng::Vec2& around, double damage);

    // The tap listener is bound to the overlay and goes with it.
    bool tapping_ = false;
    bool fingerDown_ = false;
    int fingerId_ = -1;
    float timeLeft_ = kCountdownSeconds;
    eng::Label* timeLabel_ = nullptr;
    eng::Layer* popupLayer_ = nullptr;
    eng::Node* battleContainer_ = nullptr;
    int taps_ = 0;
    double peaceInBattle_ = 0.0;
    double fortHp_ = 0.0;
    double fortHpShown_ = 0.0;
    bool startPressed_ = false;
    eng::LayerColor* overlay_ = nullptr;
};
