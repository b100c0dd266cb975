// Handles to scene objects. A handle names an object by slot and generation, so
// it reads as "none" once its object is gone instead of dangling. Ref<T> pairs a
// handle with a component pointer that is only handed out while the object lives.
#pragma once

#include <cstdint>
#include <functional>

namespace engine {

class GameObject;

struct ObjectHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 never names a live object

    GameObject* Get() const;  // nullptr once the object is destroyed
    bool Alive() const { return Get() != nullptr; }
    explicit operator bool() const { return Alive(); }
    bool operator==(const ObjectHandle&) const = default;

    std::uint64_t Pack() const { return (std::uint64_t(generation) << 32) | index; }
    static ObjectHandle Unpack(std::uint64_t v) {
        return {static_cast<std::uint32_t>(v), static_cast<std::uint32_t>(v >> 32)};
    }
};

// A reference to a component that outlives nothing: Get() is nullptr once the
// component's object has been destroyed.
template <typename T>
class Ref {
   public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* component);  // defined in Component.h (needs the component's object)

    T* Get() const { return object_.Alive() ? component_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    ObjectHandle Object() const { return object_; }

   private:
    ObjectHandle object_;
    T* component_ = nullptr;
};

}  // namespace engine

template <>
struct std::hash<engine::ObjectHandle> {
    std::size_t operator()(const engine::ObjectHandle& h) const noexcept {
        return std::hash<std::uint64_t>{}(h.Pack());
    }
};
