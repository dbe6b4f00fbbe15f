/*
 * Implements the count behind shared ownership: the release that reaches zero deletes the object,
 * so it must have been made with new.
 */
#include "engine/base/Ref.h"

#include "engine/base/AutoreleasePool.h"

#include <cassert>

namespace eng {

Ref::~Ref() = default;

void Ref::retain()
{
    assert(referenceCount_ > 0 && "retain of an object that is already deleted");
    ++referenceCount_;
}

void Ref::release()
{
    assert(referenceCount_ > 0 && "release of an object that is already deleted");
    // Nothing may touch a member after this line.
    if (--referenceCount_ == 0) delete this;
}

Ref* Ref::autorelease()
{
    // The count stays as it is; only the duty to release moves.
    AutoreleasePool::current().add(this);
    return this;
}

} // namespace eng
