#pragma once
// The pool of references handed over by `Ref::autorelease`; the director drains it
// once at the end of every frame, so a freshly created node lives at least until
// then even if nobody retains it.

#include <cstddef>
#include <vector>

namespace eng {

class Ref;

class AutoreleasePool {
public:
    static AutoreleasePool& current();
    // What is still pooled when the program ends (no frame drained it) is released.
    ~AutoreleasePool() { drain(); }

    void add(Ref* object);
    // Releases every pooled reference. Objects autoreleased while draining are kept
    // for the next drain.
    void drain();
    [[nodiscard]] bool contains(const Ref* object) const;
    [[nodiscard]] std::size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
};

} // namespace eng
