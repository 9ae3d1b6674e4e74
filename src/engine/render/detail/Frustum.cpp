#include "engine/render/detail/Frustum.h"

namespace engine::detail {

Frustum::Frustum(const Matrix4& m) {
    // Rows of the matrix combine into the clip planes (-w <= x, y, z <= w).
    Vector4 row[4];
    for (int r = 0; r < 4; ++r) row[r] = Vector4(m[0][r], m[1][r], m[2][r], m[3][r]);
    _planes = {row[3] + row[0], row[3] - row[0], row[3] + row[1], row[3] - row[1], row[3] + row[2], row[3] - row[2]};
    for (Vector4& p : _planes) p /= glm::length(Vector3(p));
}

bool Frustum::Intersects(const Bounds& box) const {
    for (const Vector4& p : _planes) {
        Vector3 n(p);
        float reach = glm::dot(glm::abs(n), box.extents);
        if (glm::dot(n, box.center) + p.w + reach < 0.0f) return false;
    }
    return true;
}

}  // namespace engine::detail
