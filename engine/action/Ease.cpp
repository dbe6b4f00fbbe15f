/*
 * Computes the easing curves and runs an inner action through them. The curve functions are pure
 * and take progress from 0 to 1; several return the end values outright where the formula would
 * only come close. ActionEase passes start and stop on unchanged and bends only the value given to
 * update, so the inner action keeps its duration and just its pacing changes.
 */
#include "engine/action/Ease.h"

#include <cmath>
#include <numbers>

namespace eng {

namespace ease {

namespace {
constexpr float PI = std::numbers::pi_v<float>;
constexpr float BACK_OVERSHOOT = 1.70158f;
constexpr float ELASTIC_PERIOD = 0.3f;
} // namespace

// The end is returned outright because the float cosine of half PI is not exactly 0.
float sineIn(float t) { return t >= 1.f ? 1.f : 1.f - std::cos(t * PI / 2.f); }
float sineOut(float t) { return std::sin(t * PI / 2.f); }
float sineInOut(float t) { return t >= 1.f ? 1.f : -0.5f * (std::cos(PI * t) - 1.f); }

// The formula alone gives 2^-10, about 0.001, at t = 0, which would make the action start with a
// small jump.
float exponentialIn(float t) { return t <= 0.f ? 0.f : std::pow(2.f, 10.f * (t - 1.f)); }
float exponentialOut(float t) { return t >= 1.f ? 1.f : 1.f - std::pow(2.f, -10.f * t); }
float exponentialInOut(float t)
{
    if (t <= 0.f || t >= 1.f) return t <= 0.f ? 0.f : 1.f;
    t *= 2.f;
    // The halves meet in the middle: t = 0.5 doubles to 1 and the second one gives 0.5 * (2 - 1) =
    // 0.5.
    return t < 1.f ? 0.5f * std::pow(2.f, 10.f * (t - 1.f)) : 0.5f * (2.f - std::pow(2.f, -10.f * (t - 1.f)));
}

// Dips below 0 before it rises: t = 0.5 gives about -0.088.
float backIn(float t) { return t >= 1.f ? 1.f : t * t * ((BACK_OVERSHOOT + 1.f) * t - BACK_OVERSHOOT); }
float backOut(float t)
{
    t -= 1.f;
    return t * t * ((BACK_OVERSHOOT + 1.f) * t + BACK_OVERSHOOT) + 1.f;
}
float backInOut(float t)
{
    constexpr float overshoot = BACK_OVERSHOOT * 1.525f;
    t *= 2.f;
    if (t < 1.f) return t * t * ((overshoot + 1.f) * t - overshoot) / 2.f;
    // Moves the second half from 1..2 to -1..0, so the curve lands on 1 where t reaches 0.
    t -= 2.f;
    return t * t * ((overshoot + 1.f) * t + overshoot) / 2.f + 1.f;
}

// Four parabolas of the same steepness, each moved to its own low point: 0, 0.75, 0.9375 and
// 0.984375. For t = 0.5 the second applies and gives about 0.766.
float bounceOut(float t)
{
    if (t < 1.f / 2.75f) return 7.5625f * t * t;
    if (t < 2.f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    if (t >= 1.f) return 1.f;
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}
float bounceIn(float t) { return 1.f - bounceOut(1.f - t); }
float bounceInOut(float t) { return t < 0.5f ? bounceIn(t * 2.f) * 0.5f : bounceOut(t * 2.f - 1.f) * 0.5f + 0.5f; }

float elasticIn(float t)
{
    if (t <= 0.f || t >= 1.f) return t <= 0.f ? 0.f : 1.f;
    // A quarter period puts the sine at -1 when the shifted t is 0, so the negated product arrives
    // at 1.
    const float shift = ELASTIC_PERIOD / 4.f;
    t -= 1.f;
    return -std::pow(2.f, 10.f * t) * std::sin((t - shift) * 2.f * PI / ELASTIC_PERIOD);
}
float elasticOut(float t)
{
    if (t <= 0.f || t >= 1.f) return t <= 0.f ? 0.f : 1.f;
    const float shift = ELASTIC_PERIOD / 4.f;
    return std::pow(2.f, -10.f * t) * std::sin((t - shift) * 2.f * PI / ELASTIC_PERIOD) + 1.f;
}
float elasticInOut(float t) { return t < 0.5f ? elasticIn(t * 2.f) * 0.5f : elasticOut(t * 2.f - 1.f) * 0.5f + 0.5f; }

float rateIn(float t, float rate) { return std::pow(t, rate); }
float rateOut(float t, float rate) { return std::pow(t, 1.f / rate); }
float rateInOut(float t, float rate)
{
    t *= 2.f;
    // With rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
    return t < 1.f ? 0.5f * std::pow(t, rate) : 1.f - 0.5f * std::pow(2.f - t, rate);
}

} // namespace ease

bool ActionEase::init(ActionInterval* inner)
{
    if (!inner) return false;
    inner_ = inner;
    inner_->retain();
    return initWithDuration(inner->getDuration());
}

ActionEase::~ActionEase()
{
    if (inner_) inner_->release();
}

void ActionEase::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop()
{
    // Stopped first, while the ease itself still has its target.
    inner_->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) { inner_->update(ease(t)); }

bool EaseRate::init(ActionInterval* inner, float rate)
{
    rate_ = rate;
    return ActionEase::init(inner);
}

EaseIn* EaseIn::create(ActionInterval* inner, float rate) { return create_func<EaseIn>::create(inner, rate); }
ActionEase* EaseIn::clone() const { return create(inner_->clone(), rate_); }
ActionEase* EaseIn::reverse() const
{
    // The rate carries over unchanged; an inner action without a reverse makes the result null.
    ActionInterval* reversed = inner_->reverse();
    return reversed ? static_cast<ActionEase*>(EaseOut::create(reversed, rate_)) : nullptr;
}

EaseOut* EaseOut::create(ActionInterval* inner, float rate) { return create_func<EaseOut>::create(inner, rate); }
ActionEase* EaseOut::clone() const { return create(inner_->clone(), rate_); }
ActionEase* EaseOut::reverse() const
{
    ActionInterval* reversed = inner_->reverse();
    return reversed ? static_cast<ActionEase*>(EaseIn::create(reversed, rate_)) : nullptr;
}

EaseInOut* EaseInOut::create(ActionInterval* inner, float rate) { return create_func<EaseInOut>::create(inner, rate); }
ActionEase* EaseInOut::clone() const { return create(inner_->clone(), rate_); }
ActionEase* EaseInOut::reverse() const
{
    ActionInterval* reversed = inner_->reverse();
    return reversed ? static_cast<ActionEase*>(EaseInOut::create(reversed, rate_)) : nullptr;
}

} // namespace eng
