#include "framework/extensions/ExtensionsVector.h"

#include <cmath>

#include "engine/core/Application.h"

namespace LFramework {

engine::Vector2 ExtensionsVector2::Rotate(engine::Vector2 v, float degrees) {
    return RotateRadians(v, degrees * 0.017453292f);
}

engine::Vector2 ExtensionsVector2::RotateRadians(engine::Vector2 v, float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

float ExtensionsVector2::ToAngle(engine::Vector2 v) {
    const float angle = std::atan2(v.x, v.y) * 57.29578f;
    return angle < 0.0f ? angle + 360.0f : angle;
}

float ExtensionsVector2::RandomWithin(engine::Vector2 v) { return engine::GetRandom().Range(v.x, v.y); }

int ExtensionsVector2Int::RandomWithin(engine::Vector2Int v) { return engine::GetRandom().Range(v.x, v.y); }

engine::Vector3Int ExtensionsVector3::RoundToInt(const engine::Vector3& v) {
    // nearbyint rounds in the default mode, to nearest with ties to even.
    return {static_cast<int>(std::nearbyint(v.x)), static_cast<int>(std::nearbyint(v.y)),
            static_cast<int>(std::nearbyint(v.z))};
}

engine::Vector3Int ExtensionsVector3::FloorToInt(const engine::Vector3& v) {
    return {static_cast<int>(std::floor(v.x)), static_cast<int>(std::floor(v.y)), static_cast<int>(std::floor(v.z))};
}

engine::Vector3Int ExtensionsVector3::CeilToInt(const engine::Vector3& v) {
    return {static_cast<int>(std::ceil(v.x)), static_cast<int>(std::ceil(v.y)), static_cast<int>(std::ceil(v.z))};
}

}  // namespace LFramework
