/*
 * Changes one property of a node over time by blending from a value read in startWithTarget, so
 * that call must come before update. Each update computes its result from the saved start and t,
 * not from the previous step, so rounding does not build up, but two actions on the same property
 * overwrite each other. Blink also restores the target in stop.
 */
#include "engine/action/PropertyActions.h"

#include "engine/base/CreateFunc.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// Rounds first and clamps second, so 127.5 becomes 128 and 300 becomes 255. Without the clamp the
// cast would wrap, turning 260 into 4.
uint8_t toByte(float value) { return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L)); }

float lerp(float from, float to, float t) { return from + (to - from) * t; }

} // namespace

DelayTime* DelayTime::create(float duration) { return create_func<DelayTime>::create(duration); }

// --- Fades -------------------------------------------------------------------

FadeTo* FadeTo::create(float duration, uint8_t opacity) { return create_func<FadeTo>::create(duration, opacity); }

bool FadeTo::init(float duration, uint8_t opacity)
{
    to_ = opacity;
    return initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Read when the action starts rather than in init, so the fade begins at whatever opacity the
    // target has by then.
    from_ = target->getOpacity();
}

void FadeTo::update(float t)
{
    if (Node* target = getTarget()) target->setOpacity(toByte(lerp(from_, to_, t)));
}

FadeIn* FadeIn::create(float duration) { return create_func<FadeIn>::create(duration); }

ActionInterval* FadeIn::reverse() const { return FadeOut::create(getDuration()); }

FadeOut* FadeOut::create(float duration) { return create_func<FadeOut>::create(duration); }

// --- Scales ------------------------------------------------------------------

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY)
{
    return create_func<ScaleTo>::create(duration, scaleX, scaleY);
}

bool ScaleTo::init(float duration, float scaleX, float scaleY)
{
    endX_ = scaleX;
    endY_ = scaleY;
    return initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
    deltaX_ = endX_ - startX_;
    deltaY_ = endY_ - startY_;
}

void ScaleTo::update(float t)
{
    if (Node* target = getTarget()) target->setScale(startX_ + deltaX_ * t, startY_ + deltaY_ * t);
}

ScaleBy* ScaleBy::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY)
{
    return create_func<ScaleBy>::create(duration, scaleX, scaleY);
}

ActionInterval* ScaleBy::reverse() const
{
    if (endX_ == 0.f || endY_ == 0.f) return nullptr; // a scale to nothing cannot be undone
    return create(getDuration(), 1.f / endX_, 1.f / endY_);
}

void ScaleBy::startWithTarget(Node* target)
{
    ScaleTo::startWithTarget(target);
    // For ScaleBy, endX_ and endY_ hold factors, so the deltas the base call has just set are
    // replaced. A start of 2 with factor 3 gives a delta of 4 and ends at 6; the reverse, with
    // factor 1/3, then gives -4 and returns to 2.
    deltaX_ = startX_ * endX_ - startX_;
    deltaY_ = startY_ * endY_ - startY_;
}

// --- Rotations ---------------------------------------------------------------

RotateTo* RotateTo::create(float duration, float degrees) { return create_func<RotateTo>::create(duration, degrees); }

bool RotateTo::init(float duration, float degrees)
{
    end_ = degrees;
    return initWithDuration(duration);
}

void RotateTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // From 350 to 10 the difference of -340 becomes 20, so the target turns on to 370. The angle
    // is not wrapped back into 0 to 360.
    start_ = target->getRotation();
    delta_ = std::remainder(end_ - start_, 360.f); // within -180..180: the short way
}

void RotateTo::update(float t)
{
    if (Node* target = getTarget()) target->setRotation(start_ + delta_ * t);
}

RotateBy* RotateBy::create(float duration, float degrees) { return create_func<RotateBy>::create(duration, degrees); }

bool RotateBy::init(float duration, float degrees)
{
    delta_ = degrees;
    return initWithDuration(duration);
}

void RotateBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(float t)
{
    // Unlike in RotateTo, delta_ is used as given, so 720 makes two full turns.
    if (Node* target = getTarget()) target->setRotation(start_ + delta_ * t);
}

// --- Tints -------------------------------------------------------------------

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue)
{
    return create_func<TintTo>::create(duration, Color3B{red, green, blue});
}

bool TintTo::init(float duration, Color3B to)
{
    to_ = to;
    return initWithDuration(duration);
}

void TintTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}

void TintTo::update(float t)
{
    if (Node* target = getTarget())
        target->setColor(
            {toByte(lerp(from_.r, to_.r, t)), toByte(lerp(from_.g, to_.g, t)), toByte(lerp(from_.b, to_.b, t))});
}

TintBy* TintBy::create(float duration, int16_t red, int16_t green, int16_t blue)
{
    return create_func<TintBy>::create(duration, red, green, blue);
}

bool TintBy::init(float duration, int16_t red, int16_t green, int16_t blue)
{
    red_ = red;
    green_ = green;
    blue_ = blue;
    return initWithDuration(duration);
}

TintBy* TintBy::reverse() const
{
    // Negating an int16_t yields an int, hence the casts back.
    return create(getDuration(), static_cast<int16_t>(-red_), static_cast<int16_t>(-green_),
                  static_cast<int16_t>(-blue_));
}

void TintBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}

void TintBy::update(float t)
{
    // The sum is clamped only after it is formed: from 200 with +100, t = 0.5 gives 250 and t = 1
    // gives 255. from_ stays untouched, so a clamped value does not feed into the next step.
    if (Node* target = getTarget())
        target->setColor({toByte(from_.r + red_ * t), toByte(from_.g + green_ * t), toByte(from_.b + blue_ * t)});
}

// --- Blink -------------------------------------------------------------------

Blink* Blink::create(float duration, int times) { return create_func<Blink>::create(duration, times); }

bool Blink::init(float duration, int times)
{
    // At least one blink, since update divides by times_.
    times_ = std::max(1, times);
    return initWithDuration(duration);
}

void Blink::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    originallyVisible_ = target->isVisible();
}

void Blink::stop()
{
    // update may have left the target hidden, depending on the moment, so the visibility saved at
    // the start is put back here, before the base class ends the action.
    if (Node* target = getTarget()) target->setVisible(originallyVisible_);
    ActionInterval::stop();
}

void Blink::update(float t)
{
    Node* target = getTarget();
    if (!target) return;
    const float slice = 1.f / static_cast<float>(times_);
    // Each slice begins hidden and ends shown. With times_ at 2 a slice is 0.5 long: t = 0.1
    // hides, t = 0.3 shows and t = 0.6 hides again.
    target->setVisible(std::fmod(t, slice) > slice / 2.f);
}

} // namespace eng
