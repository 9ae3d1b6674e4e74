/*
 * Gives each engine object a slot in the current registry while it lives, and a handle of slot
 * index and generation. Destruction frees the slot and raises its generation, so older handles
 * stop resolving even when the slot is reused.
 */
#include "engine/core/Object.h"

#include <cassert>

namespace engine {

ObjectRegistry* ObjectRegistry::current = nullptr;

Handle ObjectRegistry::Register(Object* object) {
    std::uint32_t index;
    if (!_free.empty()) {
        index = _free.back();
        _free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(_slots.size());
        _slots.emplace_back();
    }
    _slots[index].object = object;
    return Handle{index, _slots[index].generation};
}

void ObjectRegistry::Unregister(Handle handle) {
    // A stale or empty handle resolves to null and is ignored, so a slot is not freed twice.
    if (Resolve(handle) == nullptr) return;
    Slot& slot = _slots[handle.index];
    slot.object = nullptr;
    // On wrap-around generation 0 is skipped, because an empty handle carries it.
    if (++slot.generation == 0) slot.generation = 1;
    _free.push_back(handle.index);
}

void ThrowMissingReference(const char* typeName) {
    throw MissingReference(std::string("use of a destroyed or empty reference to ") + typeName);
}

Handle HandleOfObject(const Object* object) noexcept { return object ? object->handle() : Handle{}; }

Object::Object() : Object(std::string{}) {}

Object::Object(std::string name) : _name(std::move(name)) {
    assert(ObjectRegistry::current && "engine objects need a running Application");
    _handle = ObjectRegistry::current->Register(this);
}

Object::~Object() {
    if (ObjectRegistry::current) ObjectRegistry::current->Unregister(_handle);
}

}  // namespace engine
