#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

/// Anything that draws into the world. Its bounds are the world-space box of what it draws, which
/// is what culling and `GetRendererBounds` use.
class Renderer : public Component {
public:
    [[nodiscard]] virtual Bounds bounds() const = 0;
    [[nodiscard]] bool castShadows() const noexcept { return _castShadows; }
    void SetCastShadows(bool on) noexcept { _castShadows = on; }

protected:
    bool _castShadows = true;
};

/// The union of the world bounds of every renderer on `object` and on its descendants that are
/// active; a zero box at the origin when there is none.
[[nodiscard]] Bounds GetRendererBounds(const class GameObject& object);

}  // namespace engine
