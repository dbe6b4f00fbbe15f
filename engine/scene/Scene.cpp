#include "engine/scene/Scene.h"

#include "engine/base/CreateFunc.h"
#include "engine/platform/Director.h"

namespace eng {

Scene* Scene::create() { return create_func<Scene>::create(); }

bool Scene::init()
{
    if (!Node::init()) return false;
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

} // namespace eng
