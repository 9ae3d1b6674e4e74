#pragma once

#include "engine/math/Math.h"

namespace LFramework {

class ExtensionsVector2 {
public:
    [[nodiscard]] static engine::Vector2 MultipliedBy(engine::Vector2 a, engine::Vector2 b) { return a * b; }
    /// Counter-clockwise by `degrees`.
    [[nodiscard]] static engine::Vector2 Rotate(engine::Vector2 v, float degrees);
    [[nodiscard]] static engine::Vector2 RotateRadians(engine::Vector2 v, float radians);
    /// Clockwise from +y, in [0, 360): (0, 1) is 0, (1, 0) is 90, (0, -1) is 180.
    [[nodiscard]] static float ToAngle(engine::Vector2 v);
    /// The application's random float between x and y, both included.
    [[nodiscard]] static float RandomWithin(engine::Vector2 v);
};

class ExtensionsVector2Int {
public:
    /// The application's random integer in [x, y); x when they are equal.
    [[nodiscard]] static int RandomWithin(engine::Vector2Int v);
};

class ExtensionsVector3 {
public:
    [[nodiscard]] static engine::Vector3 MultipliedBy(const engine::Vector3& a, const engine::Vector3& b) {
        return a * b;
    }
    /// Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
    [[nodiscard]] static engine::Vector3Int RoundToInt(const engine::Vector3& v);
    [[nodiscard]] static engine::Vector3Int FloorToInt(const engine::Vector3& v);
    [[nodiscard]] static engine::Vector3Int CeilToInt(const engine::Vector3& v);
};

}  // namespace LFramework
