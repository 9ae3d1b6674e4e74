#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace LFramework {

/// Base of most components: quick access to the component's own object and transform.
class MonoCached : public engine::Component {
public:
    [[nodiscard]] engine::Transform& transformCached() const noexcept { return transform(); }
    [[nodiscard]] engine::GameObject& gameObjectCached() const noexcept { return gameObject(); }
};

}  // namespace LFramework
