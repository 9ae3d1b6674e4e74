#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class Object;

/// A generation-checked name for an engine object: it stays valid to copy and compare after its
/// target is destroyed, and then resolves to nothing.
struct Handle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 never names a live object

    friend bool operator==(Handle, Handle) = default;
    /// Index and generation in one number: a key that names the same object in every run.
    [[nodiscard]] std::uint64_t packed() const noexcept { return (std::uint64_t{generation} << 32) | index; }
};

/// Thrown when an empty or dead reference is used; the frame loop logs it and goes on.
class MissingReference : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// The table of live objects of one application.
class ObjectRegistry {
public:
    Handle Register(Object* object);
    void Unregister(Handle handle);
    [[nodiscard]] Object* Resolve(Handle handle) const noexcept {
        if (handle.index >= _slots.size()) return nullptr;
        const Slot& slot = _slots[handle.index];
        return slot.generation == handle.generation ? slot.object : nullptr;
    }

    static ObjectRegistry* current;  // the running application's, set by Application

private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    std::vector<Slot> _slots;
    std::vector<std::uint32_t> _free;
};

[[nodiscard]] inline bool IsAlive(Handle handle) noexcept {
    return ObjectRegistry::current != nullptr && ObjectRegistry::current->Resolve(handle) != nullptr;
}

[[noreturn]] void ThrowMissingReference(const char* typeName);
[[nodiscard]] Handle HandleOfObject(const Object* object) noexcept;

/// A handle to an object that the scene owns. Tests false once the target is destroyed; using an
/// empty or dead one throws `MissingReference`. T may be an interface that an engine object
/// implements: the handle then names the implementing object.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}              // NOLINT(google-explicit-constructor): an empty reference reads as null
    Ref(T* target) : _target(target) {  // NOLINT(google-explicit-constructor)
        if constexpr (std::is_base_of_v<Object, T>) {
            if (target) _handle = HandleOfObject(target);
        } else if (target) {
            _handle = HandleOfObject(dynamic_cast<const Object*>(target));
        }
    }
    Ref(T& target) : Ref(&target) {}  // NOLINT(google-explicit-constructor)
    Ref(T* target, Handle owner) : _target(target), _handle(owner) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(
        const Ref<U>& other)  // NOLINT(google-explicit-constructor): upcasts are free
        : _target(other.GetUnchecked()), _handle(other.handle()) {}

    [[nodiscard]] bool alive() const noexcept { return _target != nullptr && IsAlive(_handle); }
    explicit operator bool() const noexcept { return alive(); }

    /// The target, or null when it is gone.
    [[nodiscard]] T* Get() const noexcept { return alive() ? _target : nullptr; }
    [[nodiscard]] T* GetUnchecked() const noexcept { return _target; }
    [[nodiscard]] Handle handle() const noexcept { return _handle; }

    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }

    void Reset() noexcept { *this = Ref(); }

    friend bool operator==(const Ref& a, const Ref& b) noexcept {
        return a._handle == b._handle && a._target == b._target;
    }
    friend bool operator==(const Ref& a, std::nullptr_t) noexcept { return !a.alive(); }

private:
    T& Checked() const {
        if (!alive()) ThrowMissingReference(typeid(T).name());
        return *_target;
    }
    T* _target = nullptr;
    Handle _handle;
};

}  // namespace engine

template <>
struct std::hash<engine::Handle> {
    std::size_t operator()(engine::Handle h) const noexcept { return std::hash<std::uint64_t>()(h.packed()); }
};
