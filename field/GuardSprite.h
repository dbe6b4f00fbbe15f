#pragma once
// The prince standing guard beside the princess while the guard item is active.
// He sways in one of two patterns and keeps taps on him from reaching the field.
// Holds his sprite sheet while he exists.

#include "engine/scene/Sprite.h"

#include <string>

namespace eng {
class Touch;
}

class GuardSprite : public eng::Sprite {
public:
    static constexpr const char* kSheet = "Images/character/tex_guard_01.plist";

    static GuardSprite* create();
    bool init() override;
    ~GuardSprite() override;

    // Pattern 0 or 1, swaying without end.
    void setPattType(int pattern);
    // Spelled makeAnimetionPatt before.
    void makeAnimationPattern(const std::string& frameA, const std::string& frameB, float delay, int times);
    void update(float dt) override;

    [[nodiscard]] int getState() const { return state_; }
    [[nodiscard]] int getPattern() const { return pattern_; }

private:
    bool onTouchBegan(eng::Touch* touch);

    int state_ = 1;
    int pattern_ = 0;
};
