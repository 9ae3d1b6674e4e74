#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"

namespace engine {

/// An object template: a function that builds a subtree under a fresh root. The subtree is wired
/// whole while it is held inactive, then activated, so nothing wakes before its siblings exist.
class Template final : public Object {
public:
    using Build = std::function<void(GameObject& root)>;

    /// A `ui` template's root gets a UI rectangle as its transform.
    Template(std::string name, Build build, bool ui = false)
        : Object(std::move(name)), _build(std::move(build)), _ui(ui) {}

    void BuildInto(GameObject& root) const { _build(root); }
    [[nodiscard]] bool ui() const noexcept { return _ui; }

private:
    Build _build;
    bool _ui = false;
};

/// Builds a template under `parent`, keeping the local placement the template gives its root, or
/// its world placement with `worldPositionStays`.
GameObject& Instantiate(const Template& source, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject& Instantiate(const Template& source, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

/// A fresh copy of an object made from a template, at the original's pose. Run-time state is not
/// copied: the copy is what the template builds.
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject& Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

/// The copy's counterpart of a component of the original: same place in the hierarchy, same type.
template <class T>
T& Instantiate(const T& original, Transform* parent = nullptr,
               bool worldPositionStays = false) requires std::is_base_of_v<Component, T>;

[[nodiscard]] Component* Counterpart(const GameObject& original, const GameObject& copy, const Component& component);

template <class T>
T& Instantiate(const T& original, Transform* parent, bool worldPositionStays) requires std::is_base_of_v<Component, T> {
    const GameObject& root = original.gameObject();
    GameObject& copy = Instantiate(root, parent, worldPositionStays);
    return *static_cast<T*>(Counterpart(root, copy, original));
}

}  // namespace engine
