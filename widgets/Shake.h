#pragma once
// A jitter of the target for a while: every step puts it a random whole number of
// points right of and above where it stood when the shake began (up to the
// strength in each direction), and the end puts it back there.

#include "engine/action/ActionInterval.h"
#include "engine/base/Geometry.h"

class Shake : public eng::ActionInterval {
public:
    static Shake* create(float duration, float strength);
    static Shake* create(float duration, float strengthX, float strengthY);
    bool init(float duration, float strengthX, float strengthY);

    [[nodiscard]] Shake* clone() const override;
    // A shake has no direction: its reverse is the same shake.
    [[nodiscard]] Shake* reverse() const override;
    void startWithTarget(eng::Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    eng::Vec2 start_;
    float strengthX_ = 0.f;
    float strengthY_ = 0.f;
};
