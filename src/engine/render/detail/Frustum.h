#pragma once

#include <array>

#include "engine/math/Math.h"

namespace engine::detail {

/// The six planes of a view-projection's clip volume, facing inwards.
class Frustum {
public:
    explicit Frustum(const Matrix4& viewProjection);
    /// False only when the box lies wholly outside one plane (conservative).
    [[nodiscard]] bool Intersects(const Bounds& box) const;

private:
    std::array<Vector4, 6> _planes;
};

}  // namespace engine::detail
