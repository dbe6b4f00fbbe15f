#pragma once
// `create_func<T>::create(args...)`: the one way game objects are made.
// Constructs a T, runs `init(args...)`; a failed init deletes the object and yields
// null, a successful one autoreleases it (the caller retains or adds it to a parent).

#include <utility>

template <class T> struct create_func {
    template <class... Args> static T* create(Args&&... args)
    {
        T* object = new T();
        if (!object->init(std::forward<Args>(args)...)) {
            delete object;
            return nullptr;
        }
        object->autorelease();
        return object;
    }
};
