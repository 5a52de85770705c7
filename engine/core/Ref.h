#pragma once
// A reference to an object that may be removed. It reads as absent (false) once its
// object is gone; using an absent reference raises MissingReference instead of crashing.
#include <cstddef>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Object.h"

namespace engine {

[[noreturn]] void ThrowMissingReference(const char* typeName);

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p) { if (p) handle_ = static_cast<const Object*>(p)->handle(); }
    Ref(T& p) : Ref(&p) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.tryGet()) {}

    // True while the object exists.
    explicit operator bool() const { return ptr_ != nullptr && Object::IsAlive(handle_); }
    // The object, or MissingReference when it is absent.
    T& get() const {
        if (!*this) ThrowMissingReference(typeid(T).name());
        return *ptr_;
    }
    T* operator->() const { return &get(); }
    T& operator*() const { return get(); }
    // The object, or null when it is absent. Valid until the end of the frame.
    T* tryGet() const { return *this ? ptr_ : nullptr; }
    void reset() { ptr_ = nullptr; handle_ = {}; }

    // Two references are equal when they name the same live object (or are both absent).
    template <class U>
    bool operator==(const Ref<U>& other) const { return tryGet() == other.tryGet(); }
    bool operator==(std::nullptr_t) const { return !*this; }
    bool operator==(const T* p) const { return tryGet() == p; }

private:
    T* ptr_ = nullptr;
    ObjectHandle handle_;
};

}  // namespace engine
