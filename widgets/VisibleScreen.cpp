/*
 * Asks the director for the size on every call and caches nothing.
 */
#include "widgets/VisibleScreen.h"

#include "engine/scene/Director.h"

namespace screen {

eng::Size visibleSize() { return eng::Director::getInstance()->getVisibleSize(); }

eng::Rect visibleRect()
{
    const eng::Size size = visibleSize();
    // With a zero origin, width and height double as the far edges.
    return {0.f, 0.f, size.width, size.height};
}

} // namespace screen
