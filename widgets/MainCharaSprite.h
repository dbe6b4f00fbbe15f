#pragma once
// The princess in front of the field. Her idle picture follows the vitality gauge;
// a tap makes her cheer (costing a vitality point and raising motivation, which the
// main scene does on "SFIFSD56F1"). A display-only princess (the battle result)
// ignores touches. Holds her costume's sprite sheet while she exists.

#include "engine/scene/Sprite.h"
#include "widgets/GameEvents.h"

#include <string>

namespace eng {
class Touch;
}

class MainCharaSprite : public eng::Sprite {
public:
    using eng::Sprite::init;
    enum State : int { eIdle = 1, eCheer = 2 };
    static constexpr const char* kCheerEvent = events::kPrincessTapped;
    static constexpr float kScale = 0.46f;

    static MainCharaSprite* create(int costume, bool displayOnly);
    bool init(int costume, bool displayOnly);
    ~MainCharaSprite() override;

    // The frame of the idle picture wanted now.
    [[nodiscard]] std::string getDefPattName() const;
    // Idle picture 0..4; a cheer keeps going when the picture is already shown.
    void setDefaultPatt(int pattern);
    // Back to the idle picture, standing.
    void stop();
    // Spelled makeAnimetionPatt before.
    void makeAnimationPattern(const std::string& frameA, const std::string& frameB, float delay, int times);

    [[nodiscard]] int getState() const { return state_; }
    [[nodiscard]] int getCostume() const { return costume_; }
    [[nodiscard]] int getDefaultPattern() const { return defaultPattern_; }

private:
    [[nodiscard]] std::string frameName(int frame) const;
    [[nodiscard]] std::string sheetPath() const;
    bool onTouchBegan(eng::Touch* touch);
    void cheer();

    int state_ = eIdle;
    int costume_ = 1;
    int defaultPattern_ = 0;
    int shownPattern_ = 0;
};
