#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace LFramework {

/// A component ticked by the one dispatcher, `MonoCallback`, while it is enabled: a component that
/// only needs ticks costs one list entry rather than an engine hook. Ticks run in the order the
/// components were last enabled.
class MonoBase : public engine::Component {
public:
    [[nodiscard]] engine::Transform& TransformCached() const noexcept { return transform(); }
    [[nodiscard]] engine::GameObject& GameObjectCached() const noexcept { return gameObject(); }

    void OnEnable() override;
    void OnDisable() override;

    virtual void Tick() {}
    virtual void LateTick() {}
    virtual void FixedTick() {}
};

}  // namespace LFramework
