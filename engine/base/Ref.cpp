/*
 * Passes an object to the current autorelease pool without retaining it here.
 */
#include "engine/base/Ref.h"

#include "engine/base/AutoreleasePool.h"

namespace eng {

Ref::~Ref() = default;

Ref* Ref::autorelease()
{
    AutoreleasePool::current().add(this);
    return this;
}

} // namespace eng
