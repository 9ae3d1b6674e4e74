#pragma once

#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/Renderer.h"

namespace LFramework {

/// Creating scene objects from templates or from other objects, and whole-family operations on
/// their children. Children are visited from the last to the first, so destroying at once never
/// skips one.
class ExtensionsGameObject {
public:
    /// A copy of a template, or of an object (`GameObject` or component: the copy's counterpart).
    static engine::GameObject& Create(const engine::Template& source, engine::Transform* parent = nullptr,
                                      bool worldPositionStays = false) {
        return engine::Instantiate(source, parent, worldPositionStays);
    }
    static engine::GameObject& Create(const engine::GameObject& obj, engine::Transform* parent = nullptr,
                                      bool worldPositionStays = false) {
        return engine::Instantiate(obj, parent, worldPositionStays);
    }
    template <class T>
    requires std::is_base_of_v<engine::Component, T>
    static T& Create(const T& obj, engine::Transform* parent = nullptr) {
        return engine::Instantiate(obj, parent, false);
    }
    static engine::GameObject& Create(const engine::Template& source, const engine::Vector3& position,
                                      const engine::Quaternion& rotation, engine::Transform* parent = nullptr) {
        return engine::Instantiate(source, position, rotation, parent);
    }
    static engine::GameObject& Create(const engine::GameObject& source, const engine::Vector3& position,
                                      const engine::Quaternion& rotation, engine::Transform* parent = nullptr) {
        return engine::Instantiate(source, position, rotation, parent);
    }

    /// Destroys the object's T at the end of the frame, if it has one.
    template <class T>
    static void RemoveComponent(engine::GameObject& object) {
        if (T* component = object.Get<T>()) engine::Destroy(*component);
    }

    static void DestroyChildren(engine::GameObject& object);
    static void DestroyChildrenImmediate(engine::GameObject& object);
    static void SetActiveChildren(engine::GameObject& object, bool isActive);
    /// The object and every descendant active in the hierarchy; inactive branches keep their layer.
    static void SetLayerRecursively(engine::GameObject& object, int layerNumber);
    /// The world box around every enabled renderer on the object and its active descendants; a
    /// zero box at the origin when there is none.
    [[nodiscard]] static engine::Bounds GetRendererBounds(const engine::GameObject& object) {
        return engine::GetRendererBounds(object);
    }
};

}  // namespace LFramework
