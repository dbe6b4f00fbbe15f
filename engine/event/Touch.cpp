/*
 * Keeps a finger's start, previous and current points, all equal until moveTo is called.
 */
#include "engine/event/Touch.h"

namespace eng {

Touch::Touch(int id, Vec2 location, float viewHeight)
    : id_(id), location_(location), previous_(location), start_(location), viewHeight_(viewHeight)
{
}

void Touch::moveTo(Vec2 location)
{
    // Saved before the overwrite, or getDelta would give zero.
    previous_ = location_;
    location_ = location;
}

} // namespace eng
