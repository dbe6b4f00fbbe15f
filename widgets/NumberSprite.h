#pragma once
// A floating number that shows peace gained or lost, damage or a counter: it rises
// or hops where it was placed, fades and takes itself out of its parent after 1.2 s.
// The creator only adds it to a parent and never touches it again.

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

#include <string>

namespace eng {
class Label;
} // namespace eng

class NumberSprite : public eng::Layer {
public:
    using eng::Layer::init;
    // "+1,234" (or "+1.2万") in red, or "-1,234" in blue when `negative` is non-zero; rises 60 points.
    static NumberSprite* create(const eng::Vec2& position, long long value, int negative);
    // "1,234" in the text brown; one hop in place.
    static NumberSprite* create(const eng::Vec2& position, long long value);
    // A fraction such as "0.50" in the text brown; one hop in place.
    static NumberSprite* create(const eng::Vec2& position, double value);
    // `text` (a mark such as "+3%") in the gain red, rising as a gained number does.
    static NumberSprite* createRising(const eng::Vec2& position, const std::string& text);

    bool init(const eng::Vec2& position, long long value, int negative);
    bool init(const eng::Vec2& position, long long value);
    bool init(const eng::Vec2& position, double value);
    bool init(const eng::Vec2& position, const std::string& text);

    [[nodiscard]] eng::Label* getLabel() const { return label_; }

private:
    bool addLabel(const eng::Vec2& position, const std::string& text, const eng::Color3B& color);
    void rise();
    void hop();

    eng::Label* label_ = nullptr;
};
