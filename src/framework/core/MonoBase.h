#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace LFramework {

/// A component ticked by the one dispatcher, `MonoCallback`, while it is enabled: a component that
/// only needs ticks costs one list entry rather than an engine hook. Ticks run in the order the
/// components were last enabled.
class MonoBase : public engine::Component {
public:
    /// The component's own transform and object, fetched once and then read from a field.
    [[nodiscard]] engine::Transform& TransformCached() const noexcept {
        if (_transform == nullptr) _transform = &transform();
        return *_transform;
    }
    [[nodiscard]] engine::GameObject& GameObjectCached() const noexcept {
        if (_gameObject == nullptr) _gameObject = &gameObject();
        return *_gameObject;
    }

    void OnEnable() override;
    void OnDisable() override;

    virtual void Tick() {}
    virtual void LateTick() {}
    virtual void FixedTick() {}

private:
    mutable engine::GameObject* _gameObject = nullptr;
    mutable engine::Transform* _transform = nullptr;
};

}  // namespace LFramework
