/*
 * Builds a root node, running the base init before sizing the scene.
 */
#include "engine/scene/Scene.h"

#include "engine/base/CreateFunc.h"

namespace eng {

Scene* Scene::create() { return create_func<Scene>::create(); }

bool Scene::init()
{
    if (!Node::init()) return false;
    fillDesignArea();
    return true;
}

} // namespace eng
