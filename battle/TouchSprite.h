#pragma once
// The little flash drawn where a battle tap lands: three frames, 0.1 s each, then
// gone. It removes itself; its creator only adds it to a parent.

#include "engine/scene/Sprite.h"

class TouchSprite : public eng::Sprite {
public:
    using eng::Sprite::init;
    static constexpr float kFrameSeconds = 0.1f;

    static TouchSprite* create(const eng::Vec2& point);
    bool init(const eng::Vec2& point);
};
