#include "framework/extensions/ExtensionsVector.h"

#include <cmath>
#include <limits>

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

namespace {

/// A whole float as an int: beyond int's range the nearest end, not a number 0. A plain cast of
/// either is undefined.
int ToInt(float whole) {
    if (std::isnan(whole)) return 0;
    if (whole >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (whole < -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(whole);
}

template <class F>
engine::Vector3Int Each(const engine::Vector3& v, F round) {
    return {ToInt(round(v.x)), ToInt(round(v.y)), ToInt(round(v.z))};
}

}  // namespace

engine::Vector3Int ExtensionsVector3::RoundToInt(const engine::Vector3& v) {
    // nearbyint rounds in the default mode, to nearest with ties to even.
    return Each(v, [](float x) { return std::nearbyint(x); });
}

engine::Vector3Int ExtensionsVector3::FloorToInt(const engine::Vector3& v) {
    return Each(v, [](float x) { return std::floor(x); });
}

engine::Vector3Int ExtensionsVector3::CeilToInt(const engine::Vector3& v) {
    return Each(v, [](float x) { return std::ceil(x); });
}

}  // namespace LFramework
