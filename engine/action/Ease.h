/*
 * Wraps one interval action and reshapes the progress it receives. ActionEase does the forwarding
 * and leaves the curve, cloning and reversing to its subclasses. CurveEase fills these in for a
 * curve given as a template argument, while the EaseRate family stores an exponent per object.
 * Objects are made through the static create functions, and init must have succeeded before an
 * ease is started, because start, update and stop use the inner action without a check.
 */
#pragma once
// Eases: an interval action whose progress is bent by a curve before it reaches the
// inner action. Every curve starts at 0 and ends at 1; back, elastic and bounce
// curves leave 0..1 on the way. The reverse of an "in" ease is the "out" ease of
// the reversed inner action, and the other way round.

#include "engine/action/ActionInterval.h"
#include "engine/base/CreateFunc.h"

namespace eng {

namespace ease {
// The functions take progress from 0 to 1. The "in" forms start slowly, the "out" forms end
// slowly, and the "in-out" forms join a half-size copy of each at t = 0.5.
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float exponentialIn(float t);
float exponentialOut(float t);
float exponentialInOut(float t);
float backIn(float t);
float backOut(float t);
float backInOut(float t);
// Derived from bounceOut by mirroring: bounceIn(t) is 1 - bounceOut(1 - t).
float bounceIn(float t);
float bounceOut(float t);
float bounceInOut(float t);
float elasticIn(float t);
float elasticOut(float t);
float elasticInOut(float t);
// With rate 2, t = 0.5 gives 0.25 here and about 0.707 in rateOut.
float rateIn(float t, float rate);
float rateOut(float t, float rate);
float rateInOut(float t, float rate);
} // namespace ease

// Holds one reference on the inner action from init until destruction. The inner action is driven
// through update, not through its own step.
class ActionEase : public ActionInterval {
public:
    bool init(ActionInterval* inner);
    ~ActionEase() override;

    [[nodiscard]] ActionEase* clone() const override = 0;
    [[nodiscard]] ActionEase* reverse() const override = 0;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    [[nodiscard]] ActionInterval* getInnerAction() const { return inner_; }

protected:
    // Maps the progress of the ease to that of the inner action; called once per update. The
    // result may lie outside 0..1, so the inner action has to cope with such values.
    [[nodiscard]] virtual float ease(float t) const = 0;

    // Null until init succeeds.
    ActionInterval* inner_ = nullptr;
};

// An ease with a fixed curve; `Reversed` is the ease its reverse uses.
template <class Self, class Reversed, float (*Curve)(float)> class CurveEase : public ActionEase {
public:
    static Self* create(ActionInterval* inner) { return create_func<Self>::create(inner); }
    // Returns ActionEase* and not Self*, because Self is still incomplete while its base class is
    // instantiated and could not serve as a covariant return type.
    [[nodiscard]] ActionEase* clone() const override;
    [[nodiscard]] ActionEase* reverse() const override;

protected:
    // The curve is part of the type, so an object stores no function pointer and needs nothing but
    // the inner action to be cloned.
    [[nodiscard]] float ease(float t) const override { return Curve(t); }
};

// Each in/out pair names the other as its reverse, so one of the two must be declared ahead. An
// incomplete type is enough as a template argument here.
class EaseSineOut;
class EaseSineIn : public CurveEase<EaseSineIn, EaseSineOut, ease::sineIn> {};
class EaseSineOut : public CurveEase<EaseSineOut, EaseSineIn, ease::sineOut> {};
// An in-out curve is symmetric about its middle, so it is its own reverse and needs no forward
// declaration.
class EaseSineInOut : public CurveEase<EaseSineInOut, EaseSineInOut, ease::sineInOut> {};
class EaseExponentialOut;
class EaseExponentialIn : public CurveEase<EaseExponentialIn, EaseExponentialOut, ease::exponentialIn> {};
class EaseExponentialOut : public CurveEase<EaseExponentialOut, EaseExponentialIn, ease::exponentialOut> {};
class EaseExponentialInOut : public CurveEase<EaseExponentialInOut, EaseExponentialInOut, ease::exponentialInOut> {};
class EaseBackOut;
class EaseBackIn : public CurveEase<EaseBackIn, EaseBackOut, ease::backIn> {};
class EaseBackOut : public CurveEase<EaseBackOut, EaseBackIn, ease::backOut> {};
class EaseBackInOut : public CurveEase<EaseBackInOut, EaseBackInOut, ease::backInOut> {};
class EaseBounceOut;
class EaseBounceIn : public CurveEase<EaseBounceIn, EaseBounceOut, ease::bounceIn> {};
class EaseBounceOut : public CurveEase<EaseBounceOut, EaseBounceIn, ease::bounceOut> {};
class EaseBounceInOut : public CurveEase<EaseBounceInOut, EaseBounceInOut, ease::bounceInOut> {};
class EaseElasticOut;
class EaseElasticIn : public CurveEase<EaseElasticIn, EaseElasticOut, ease::elasticIn> {};
class EaseElasticOut : public CurveEase<EaseElasticOut, EaseElasticIn, ease::elasticOut> {};
class EaseElasticInOut : public CurveEase<EaseElasticInOut, EaseElasticInOut, ease::elasticInOut> {};

// Defined below the eases because the bodies of clone and reverse call create on Self and
// Reversed, which need the complete classes.
template <class Self, class Reversed, float (*Curve)(float)> ActionEase* CurveEase<Self, Reversed, Curve>::clone() const
{
    return Self::create(inner_->clone());
}

template <class Self, class Reversed, float (*Curve)(float)>
ActionEase* CurveEase<Self, Reversed, Curve>::reverse() const
{
    // Only the inner action can lack a reverse; its null is passed on and no ease is created
    // around it.
    ActionInterval* reversed = inner_->reverse();
    return reversed ? static_cast<ActionEase*>(Reversed::create(reversed)) : nullptr;
}

// Power curves: t^rate (in), t^(1/rate) (out), and both halves (in-out).
class EaseRate : public ActionEase {
public:
    // Hides the one-argument init of ActionEase, so the subclasses are created with a rate.
    bool init(ActionInterval* inner, float rate);
    [[nodiscard]] float getRate() const { return rate_; }

protected:
    // The exponent. At 1 all three power curves become the straight line t.
    float rate_ = 1.f;
};

class EaseIn : public EaseRate {
public:
    static EaseIn* create(ActionInterval* inner, float rate);
    [[nodiscard]] ActionEase* clone() const override;
    [[nodiscard]] ActionEase* reverse() const override;

protected:
    [[nodiscard]] float ease(float t) const override { return ease::rateIn(t, rate_); }
};

// With a rate above 1 it starts fast and slows down: rate 2 turns 0.25 into 0.5.
class EaseOut : public EaseRate {
public:
    static EaseOut* create(ActionInterval* inner, float rate);
    [[nodiscard]] ActionEase* clone() const override;
    [[nodiscard]] ActionEase* reverse() const override;

protected:
    [[nodiscard]] float ease(float t) const override { return ease::rateOut(t, rate_); }
};

// Its reverse is another EaseInOut with the same rate around the reversed inner action.
class EaseInOut : public EaseRate {
public:
    static EaseInOut* create(ActionInterval* inner, float rate);
    [[nodiscard]] ActionEase* clone() const override;
    [[nodiscard]] ActionEase* reverse() const override;

protected:
    [[nodiscard]] float ease(float t) const override { return ease::rateInOut(t, rate_); }
};

} // namespace eng
