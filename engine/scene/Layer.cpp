/*
 * Makes a node cover the whole design area once its base initialisation has succeeded.
 */
#include "engine/scene/Layer.h"

#include "engine/base/CreateFunc.h"

namespace eng {

Layer* Layer::create() { return create_func<Layer>::create(); }

bool Layer::init()
{
    if (!Node::init()) return false;
    fillDesignArea();
    return true;
}

} // namespace eng
