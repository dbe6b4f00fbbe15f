#pragma once
// Whether a touch falls on a node's own rectangle (its content, in its own space).

#include "engine/event/Touch.h"
#include "engine/scene/Node.h"

inline bool touchHitsNode(const eng::Node& node, const eng::Touch& touch)
{
    const eng::Vec2 local = node.convertToNodeSpace(touch.getLocation());
    const eng::Size size = node.getContentSize();
    return local.x >= 0.f && local.y >= 0.f && local.x <= size.width && local.y <= size.height;
}
