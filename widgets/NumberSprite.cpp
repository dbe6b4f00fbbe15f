/*
 * Shows a short-lived number or mark that animates and then removes itself. Each init formats its
 * text, lets addLabel set up the layer and the label, and starts one of two motions. Gains, losses
 * and text marks rise, while plain counters and fractions hop. The motions run on the label, but
 * their last step removes the whole layer.
 */
#include "widgets/NumberSprite.h"

#include "engine/action/CompositeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/MoveActions.h"
#include "engine/action/PropertyActions.h"
#include "engine/base/CreateFunc.h"
#include "engine/scene/Label.h"
#include "state/GameManager.h"
#include "state/NumberFormat.h"

namespace {

constexpr float kFontSize = 32.f;
constexpr float kRise = 30.f;
const eng::Color3B kGainRed{255, 0, 0};
const eng::Color3B kLossBlue{0, 0, 255};
const eng::Color3B kTextBrown{87, 62, 28};

} // namespace

NumberSprite* NumberSprite::create(const eng::Vec2& position, long long value, int negative)
{
    return create_func<NumberSprite>::create(position, value, negative);
}

NumberSprite* NumberSprite::create(const eng::Vec2& position, long long value)
{
    return create_func<NumberSprite>::create(position, value);
}

// An int argument fits this overload and the long long one equally well and does not compile, so
// callers need to pass the exact type.
NumberSprite* NumberSprite::create(const eng::Vec2& position, double value)
{
    return create_func<NumberSprite>::create(position, value);
}

NumberSprite* NumberSprite::createRising(const eng::Vec2& position, const std::string& text)
{
    return create_func<NumberSprite>::create(position, text);
}

bool NumberSprite::init(const eng::Vec2& position, const std::string& text)
{
    if (!addLabel(position, text, kGainRed)) return false;
    // Over the princess's picture a white edge keeps the mark readable.
    label_->enableOutline(eng::Color4B(255, 255, 255, 255), 3);
    rise();
    return true;
}

bool NumberSprite::init(const eng::Vec2& position, long long value, int negative)
{
    // The sign comes from the flag alone, so `value` is passed as a magnitude: 1234 with a flag of
    // 1 reads "-1,234".
    const std::string text = (negative != 0 ? "-" : "+") + formatNumber(static_cast<double>(value), NumberStyle::Short);
    if (!addLabel(position, text, negative != 0 ? kLossBlue : kGainRed)) return false;
    rise();
    return true;
}

bool NumberSprite::init(const eng::Vec2& position, long long value)
{
    if (!addLabel(position, formatNumber(static_cast<double>(value), NumberStyle::Short), kTextBrown)) return false;
    hop();
    return true;
}

bool NumberSprite::init(const eng::Vec2& position, double value)
{
    if (!addLabel(position, formatNumber(value, NumberStyle::Rate), kTextBrown)) return false;
    hop();
    return true;
}

bool NumberSprite::addLabel(const eng::Vec2& position, const std::string& text, const eng::Color3B& color)
{
    // Layer::init runs here for every variant, so addLabel has to succeed before label_ is used.
    if (!Layer::init()) return false;
    label_ = eng::Label::createWithTTF(eng::TTFConfig(GameManager::fontName(), kFontSize), text,
                                       eng::TextHAlignment::CENTER);
    if (!label_) return false;
    label_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    label_->setPosition(position);
    label_->setTextColor(eng::Color4B(color, 255));
    addChild(label_);
    return true;
}

void NumberSprite::rise()
{
    // Two moves of 30 points in 0.5 s each make the 60-point rise, the second one fading. The
    // label is transparent after 1.0 s, and the last fade only fills the time up to 1.2 s.
    label_->runAction(eng::Sequence::create(
        eng::MoveBy::create(0.5f, eng::Vec2(0.f, kRise)),
        eng::Spawn::create(eng::MoveBy::create(0.5f, eng::Vec2(0.f, kRise)), eng::FadeOut::create(0.5f)),
        eng::FadeOut::create(0.2f), eng::CallFunc::create([this] { removeFromParentAndCleanup(true); })));
}

void NumberSprite::hop()
{
    // The jump has no displacement, so the label peaks 30 points up and lands where it started
    // after 1.0 s; the 0.2 s fade follows.
    label_->runAction(eng::Sequence::create(eng::JumpBy::create(1.0f, eng::Vec2::ZERO, kRise, 1),
                                            eng::FadeOut::create(0.2f),
                                            eng::CallFunc::create([this] { removeFromParentAndCleanup(true); })));
}
