#include "engine/scene/Layer.h"

#include "engine/base/CreateFunc.h"
#include "engine/platform/Director.h"

namespace eng {

Layer* Layer::create() { return create_func<Layer>::create(); }

bool Layer::init()
{
    if (!Node::init()) return false;
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

} // namespace eng
