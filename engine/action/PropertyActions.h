#pragma once
// Interval actions that change one property of the target from its value at the
// start: opacity, scale, rotation, colour; plus waiting and blinking.

#include "engine/action/ActionInterval.h"
#include "engine/base/Geometry.h"

#include <cstdint>

namespace eng {

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    bool init(float duration) { return initWithDuration(duration); }
    [[nodiscard]] DelayTime* clone() const override { return create(getDuration()); }
    [[nodiscard]] DelayTime* reverse() const override { return clone(); }
    void update(float) override {}
};

// To a fixed opacity (0-255). No reverse.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    bool init(float duration, uint8_t opacity);
    [[nodiscard]] FadeTo* clone() const override { return create(getDuration(), to_); }
    [[nodiscard]] ActionInterval* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    uint8_t to_ = 255;
    uint8_t from_ = 255;
};

// To full opacity; reversed by FadeOut.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    bool init(float duration) { return FadeTo::init(duration, 255); }
    [[nodiscard]] FadeIn* clone() const override { return create(getDuration()); }
    [[nodiscard]] ActionInterval* reverse() const override;
};

// To full transparency; reversed by FadeIn.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    bool init(float duration) { return FadeTo::init(duration, 0); }
    [[nodiscard]] FadeOut* clone() const override { return create(getDuration()); }
    [[nodiscard]] ActionInterval* reverse() const override { return FadeIn::create(getDuration()); }
};

// To a fixed scale. No reverse.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool init(float duration, float scaleX, float scaleY);
    [[nodiscard]] ScaleTo* clone() const override { return create(getDuration(), endX_, endY_); }
    [[nodiscard]] ActionInterval* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float endX_ = 1.f, endY_ = 1.f;
    float startX_ = 1.f, startY_ = 1.f;
    float deltaX_ = 0.f, deltaY_ = 0.f;
};

// By a factor of the scale at the start; reversed by the inverse factor.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float scaleX, float scaleY);
    [[nodiscard]] ScaleBy* clone() const override { return create(getDuration(), endX_, endY_); }
    [[nodiscard]] ActionInterval* reverse() const override;
    void startWithTarget(Node* target) override;
};

// To a fixed angle (degrees, clockwise) the short way round. No reverse.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    bool init(float duration, float degrees);
    [[nodiscard]] RotateTo* clone() const override { return create(getDuration(), end_); }
    [[nodiscard]] ActionInterval* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float end_ = 0.f;
    float start_ = 0.f;
    float delta_ = 0.f;
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    bool init(float duration, float degrees);
    [[nodiscard]] RotateBy* clone() const override { return create(getDuration(), delta_); }
    [[nodiscard]] RotateBy* reverse() const override { return create(getDuration(), -delta_); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float delta_ = 0.f;
    float start_ = 0.f;
};

// To a fixed colour. No reverse.
class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
    bool init(float duration, Color3B to);
    [[nodiscard]] TintTo* clone() const override { return create(getDuration(), to_.r, to_.g, to_.b); }
    [[nodiscard]] ActionInterval* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Color3B to_;
    Color3B from_;
};

// By signed amounts per channel (results kept within 0-255).
class TintBy : public ActionInterval {
public:
    static TintBy* create(float duration, int16_t red, int16_t green, int16_t blue);
    bool init(float duration, int16_t red, int16_t green, int16_t blue);
    [[nodiscard]] TintBy* clone() const override { return create(getDuration(), red_, green_, blue_); }
    [[nodiscard]] TintBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    int16_t red_ = 0, green_ = 0, blue_ = 0;
    Color3B from_;
};

// Shows and hides the target `times` times; leaves its visibility as it was.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, int times);
    bool init(float duration, int times);
    [[nodiscard]] Blink* clone() const override { return create(getDuration(), times_); }
    [[nodiscard]] Blink* reverse() const override { return clone(); }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    int times_ = 1;
    bool originallyVisible_ = true;
};

} // namespace eng
