#pragma once
// A node that can show the frames of an animation (sprites take sprite frames).

#include "engine/base/Ref.h"

namespace eng {

class AnimationFrameTarget {
public:
    virtual ~AnimationFrameTarget() = default;
    virtual void setAnimationFrame(Ref* frame) = 0;
    // The frame shown now (may be null); Animate restores it when asked to.
    [[nodiscard]] virtual Ref* getAnimationFrame() const = 0;
};

} // namespace eng
