/*
 * Shows the stored peace as a caption and a right-aligned number that keeps itself current. The
 * strip reads the count once while it is set up and then listens for changes; both paths end in
 * the same update, which skips an unchanged value, writes the text and places the caption again.
 */
#include "widgets/HeldPeaceStrip.h"

#include "engine/base/CreateFunc.h"
#include "engine/scene/Label.h"
#include "state/GameManager.h"
#include "state/NumberFormat.h"
#include "state/Progress.h"

namespace {

constexpr float kGap = 12.f;

eng::Label* makeLabel(const std::string& text, float size, const eng::Color3B& color)
{
    eng::Label* label =
        eng::Label::createWithTTF(eng::TTFConfig(GameManager::fontName(), size), text, eng::TextHAlignment::RIGHT);
    if (!label) return nullptr;
    label->setTextColor(eng::Color4B(color, 255));
    label->setAnchorPoint({1.f, 0.5f});
    return label;
}

} // namespace

HeldPeaceStrip* HeldPeaceStrip::create(const std::string& caption, float size, const eng::Color3B& color)
{
    return create_func<HeldPeaceStrip>::create(caption, size, color);
}

bool HeldPeaceStrip::init(const std::string& caption, float size, const eng::Color3B& color)
{
    if (!Node::init()) return false;
    setCascadeOpacityEnabled(true);
    caption_ = makeLabel(caption, size * 0.75f, color);
    count_ = makeLabel("", size, color);
    if (!caption_ || !count_) return false;
    count_->setName("held_peace");
    addChild(caption_);
    addChild(count_);
    // Needs both labels, so it comes after the null check; the first value is set here because the
    // connection only reports later changes.
    show(progress().getPeaceCount());
    peaceChanged_ = progress().changes().peace.connect([this](double peace) { show(peace); });
    return true;
}

void HeldPeaceStrip::show(double peace)
{
    // The field starts at -1, so a first count of 0 still gets drawn.
    if (peace == shownPeace_) return;
    shownPeace_ = peace;
    // The whole count: the strip stands where the HUD's count is hidden.
    count_->setString(formatNumber(peace, NumberStyle::Full));
    layOut();
}

void HeldPeaceStrip::layOut()
{
    count_->setPosition(0.f, 0.f);
    // The caption's right edge follows the count's width: a count 100 wide puts it at -112.
    caption_->setPosition(-count_->getContentSize().width - kGap, -2.f);
}
