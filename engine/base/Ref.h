#pragma once
// Intrusive reference counting shared by every engine object.
// A new Ref starts with one reference owned by whoever called `new`; `autorelease`
// hands that reference to the frame's pool, which drops it when the frame ends.

#include <cassert>
#include <cstdint>

namespace eng {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    // Inline: the action manager and the draw walk retain thousands of objects a frame.
    void retain()
    {
        assert(referenceCount_ > 0 && "retain of an object that is already deleted");
        ++referenceCount_;
    }
    // Drops one reference; the object deletes itself when none is left.
    void release()
    {
        assert(referenceCount_ > 0 && "release of an object that is already deleted");
        if (--referenceCount_ == 0) delete this;
    }
    // Hands one reference to the current autorelease pool; returns this.
    Ref* autorelease();

    [[nodiscard]] uint32_t getReferenceCount() const { return referenceCount_; }

protected:
    Ref() = default;

private:
    uint32_t referenceCount_ = 1;
};

// Retains `incoming`, releases `current` and stores the new pointer (either may be null).
template <class T> void assignRetained(T*& current, T* incoming)
{
    if (incoming == current) return;
    if (incoming) incoming->retain();
    if (current) current->release();
    current = incoming;
}

} // namespace eng
