/*
 * Forwards a component's transform and name to its object, and reports enable changes to the
 * world.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const noexcept { return _gameObject->transform(); }

const std::string& Component::name() const { return _gameObject->name(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // The flag is already stored, so a component on an inactive object takes its new state when
    // that object is activated.
    if (_gameObject == nullptr || !_gameObject->activeInHierarchy() || _destroying) return;
    if (enabled) {
        World::current->OnActivated(*this);
    } else {
        World::current->OnDeactivated(*this);
    }
}

}  // namespace engine
