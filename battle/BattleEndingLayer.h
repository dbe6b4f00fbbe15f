#pragma once
// The final battle of the story: a cut-in, then six seconds in which every tap (any
// number of fingers) breaks the enemy's fort at once, and, when the player tapped at
// all, a closing animation of thirteen pictures with its own music. When it is done
// it tells the story actions with "W968D5KKAA" and the taps; "CLOSE16A6A" removes it
// without a word.

#include "engine/base/Geometry.h"
#include "widgets/PopupFrame.h"

namespace eng {
class LayerColor;
class Touch;
} // namespace eng

class BattleEndingLayer : public PopupFrame {
public:
    static constexpr float kTappingSeconds = 7.f;
    static constexpr float kStep = 0.2f;
    static constexpr int kEndPictures = 13;

    static BattleEndingLayer* create();
    bool init() override;

    void cutinAction();
    void timeAction(float dt);
    void tapAction(const eng::Vec2& point);
    // The closing animation, after at least one tap.
    void cutinAnime();

    [[nodiscard]] bool isTapping() const { return tapping_; }
    [[nodiscard]] int getTaps() const { return taps_; }
    [[nodiscard]] eng::Layer* getEffectsLayer() const { return effects_; }

private:
    void startTapping();
    bool onTouchBegan(eng::Touch* touch);
    // Tells the story and goes.
    void finish();

    // The tap listener is bound to the dark field and goes with it.
    bool tapping_ = false;
    float timeLeft_ = kTappingSeconds;
    eng::Layer* effects_ = nullptr;
    eng::LayerColor* field_ = nullptr;
    int taps_ = 0;
};
