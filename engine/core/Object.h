#pragma once
// Base of every scene object and component, and the handle that refers to one safely.
// Handles carry a generation: once the object is gone, every handle to it resolves to null.
#include <cstdint>

namespace engine {

struct ObjectHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  ///< 0 is the null handle
    bool operator==(const ObjectHandle&) const = default;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectHandle handle() const { return handle_; }
    /// Resolve a handle to its live object, or null once the object was destroyed.
    static Object* Resolve(ObjectHandle handle);
    /// Number of live objects (tests use it to check nothing leaks).
    static std::size_t LiveCount();

private:
    ObjectHandle handle_;
};

/// A reference that can dangle: it fails validation (reads as null) once its object is gone.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : handle_(object ? object->handle() : ObjectHandle{}) {}  // NOLINT: implicit by design

    T* get() const { return static_cast<T*>(Object::Resolve(handle_)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return handle_ == other.handle_; }
    bool operator==(const T* other) const { return get() == other; }
    void reset() { handle_ = {}; }
    ObjectHandle handle() const { return handle_; }

private:
    ObjectHandle handle_;
};

}  // namespace engine
