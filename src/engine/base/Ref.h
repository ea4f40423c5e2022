#pragma once
// Weak, generation-checked handles to engine objects. A Ref compares equal to nullptr once its
// target is destroyed, so "a destroyed object tests as none" holds without dangling pointers.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

// Thrown when game code dereferences a Ref whose target is gone; caught at the frame boundary.
class MissingReferenceError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class Object;

namespace detail {
struct HandleId {
    uint32_t slot = 0;  // 0 = none
    uint32_t generation = 0;
    friend bool operator==(const HandleId&, const HandleId&) = default;
};
// Process-wide slot table: a slot's generation changes every time it is released, so old
// handles never resolve to a newer object.
HandleId AcquireHandle(Object* object);
void ReleaseHandle(HandleId id);
size_t LiveHandleCount();

struct HandleSlot {
    Object* object = nullptr;
    uint32_t generation = 1;
};
// The table's storage as the resolution below reads it, kept current by AcquireHandle. Plain
// pointer and count (constant-initialised), so that resolving a handle is a few inline
// instructions: game code resolves handles everywhere, many times a frame.
inline const HandleSlot* handleSlots = nullptr;
inline uint32_t handleSlotCount = 0;
// Handles released so far: a list of Refs that held no dead one holds none while this stays.
inline uint64_t handleReleases = 0;

inline Object* ResolveHandle(HandleId id) {
    if (id.slot >= handleSlotCount) return nullptr;
    const HandleSlot& s = handleSlots[id.slot];
    return s.generation == id.generation ? s.object : nullptr;
}
}  // namespace detail

// Base of everything a Ref can point at (game objects and components).
class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    detail::HandleId Handle() const { return handle_; }
    // False once destroyed (deferred destroys count at once).
    bool Alive() const { return handle_.slot != 0; }

  protected:
    // Called by the scene when the object is destroyed: every Ref to it now tests as none.
    void ReleaseHandle();

  private:
    detail::HandleId handle_;
};

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target && target->Alive()) id_ = static_cast<const Object*>(target)->Handle();
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires(std::is_base_of_v<T, U> && !std::is_same_v<T, U>) Ref(const Ref<U>& other) : id_(other.Id()) {}

    // The target, or nullptr when none or destroyed.
    T* Get() const { return static_cast<T*>(detail::ResolveHandle(id_)); }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    explicit operator bool() const { return Get() != nullptr; }

    // Checked conversion to a derived or unrelated type; none when the target is not a U.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    detail::HandleId Id() const { return id_; }
    void Reset() { id_ = {}; }

    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    template <class U>
    friend bool operator==(const Ref& a, const Ref<U>& b) {
        const Object* pa = a.Get();
        const Object* pb = b.Get();
        return pa == pb;
    }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

  private:
    T& Checked() const {
        T* p = Get();
        if (!p) throw MissingReferenceError("the object has been destroyed or was never set");
        return *p;
    }
    detail::HandleId id_;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace engine
