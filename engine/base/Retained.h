#pragma once
// Keeps a reference-counted object alive while it is held: retained when taken,
// released when the holder lets go (or goes). Use it where a callback may drop the
// last other reference, for example a layer that announces its end to listeners
// that may take the scene down: `const Retained<Layer> keep(this);`.

#include <utility>

namespace eng {

template <class T> class Retained {
public:
    Retained() = default;
    explicit Retained(T* object) : object_(object)
    {
        if (object_) object_->retain();
    }
    Retained(const Retained& other) : Retained(other.object_) {}
    Retained(Retained&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    Retained& operator=(Retained other) noexcept
    {
        std::swap(object_, other.object_);
        return *this;
    }
    ~Retained() { reset(); }

    void reset()
    {
        if (T* object = std::exchange(object_, nullptr)) object->release();
    }
    [[nodiscard]] T* get() const { return object_; }
    T* operator->() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    T* object_ = nullptr;
};

} // namespace eng
