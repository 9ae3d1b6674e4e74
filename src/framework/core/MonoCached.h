#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace LFramework {

/// Base of most components: quick access to the component's own object and transform, fetched
/// once and then read from a field. Both live exactly as long as the component, so the cache can
/// never point at something gone.
class MonoCached : public engine::Component {
public:
    [[nodiscard]] engine::Transform& transformCached() const noexcept {
        if (_transform == nullptr) _transform = &transform();
        return *_transform;
    }
    [[nodiscard]] engine::GameObject& gameObjectCached() const noexcept {
        if (_gameObject == nullptr) _gameObject = &gameObject();
        return *_gameObject;
    }

private:
    mutable engine::GameObject* _gameObject = nullptr;
    mutable engine::Transform* _transform = nullptr;
};

}  // namespace LFramework
