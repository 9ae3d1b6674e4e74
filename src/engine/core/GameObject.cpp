/*
 * Builds scene objects through the current world and keeps each one's active state in step with
 * its ancestors. SetActive and RefreshActive carry a change down the subtree, and the world is
 * told of each affected component.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(Key, std::string name, std::unique_ptr<Transform> transform) : Object(std::move(name)) {
    // The raw pointer is taken before ownership moves into the list, where the transform stays
    // first.
    _transform = transform.get();
    transform->_gameObject = this;
    _components.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, Transform* parent) {
    return World::current->CreateObject(std::move(name), parent, false);
}

GameObject& GameObject::CreateUI(std::string name, Transform* parent) {
    return World::current->CreateObject(std::move(name), parent, true);
}

void GameObject::Attach(std::unique_ptr<Component> component, std::uint32_t hooks) {
    component->_gameObject = this;
    component->_hooks = hooks;
    Component& added = *component;
    _components.push_back(std::move(component));
    ++s_componentChanges;
    World::current->OnAttached(added);
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    const Transform* parent = _transform->parent();
    RefreshActive(parent == nullptr || parent->gameObject().activeInHierarchy());
}

void GameObject::RefreshActive(bool parentActive) {
    const bool now = parentActive && _activeSelf && !_destroying && !_held;
    // An unchanged state ends the walk: under a newly activated parent, a child with its own flag
    // off stays inactive and its subtree is not visited.
    if (now == _activeInHierarchy) return;
    _activeInHierarchy = now;
    World& world = *World::current;
    // Indexing stays valid when a hook adds a component and the list reallocates.
    if (now) {
        // Wake and enable this object's components before its children's, as they were added.
        for (std::size_t i = 0; i < _components.size(); ++i) world.OnActivated(*_components[i]);
        const auto children = _transform->children();
        for (Transform* child : children) child->gameObject().RefreshActive(true);
    } else {
        // Switching off goes the other way: children first, then this object's components.
        const auto children = _transform->children();
        for (Transform* child : children) child->gameObject().RefreshActive(false);
        for (std::size_t i = 0; i < _components.size(); ++i) world.OnDeactivated(*_components[i]);
    }
}

}  // namespace engine
