#pragma once

// Maths vocabulary of the whole code base. Left-handed: +x right, +y up, +z forward. Angles given
// to and returned by these helpers are in degrees; Euler angles apply z, then x, then y.

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
inline constexpr float kEpsilonNormal = 1e-5f;  // vectors no longer than this normalise to zero

inline const Quaternion kIdentity{1, 0, 0, 0};

[[nodiscard]] inline float Clamp(float v, float lo, float hi) { return std::clamp(v, lo, hi); }
[[nodiscard]] inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
[[nodiscard]] inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
[[nodiscard]] inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
/// 0 when a equals b.
[[nodiscard]] inline float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
[[nodiscard]] inline float MoveTowards(float current, float target, float maxDelta) {
    return std::abs(target - current) <= maxDelta ? target : current + std::copysign(maxDelta, target - current);
}
[[nodiscard]] float Repeat(float t, float length);
[[nodiscard]] float DeltaAngle(float current, float target);
[[nodiscard]] float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);

[[nodiscard]] inline float Magnitude(const Vector3& v) { return glm::length(v); }
[[nodiscard]] inline float SqrMagnitude(const Vector3& v) { return glm::dot(v, v); }
[[nodiscard]] Vector3 Normalize(const Vector3& v);
[[nodiscard]] Vector2 Normalize(const Vector2& v);
[[nodiscard]] Vector3 ClampMagnitude(const Vector3& v, float maxLength);
[[nodiscard]] Vector3 Project(const Vector3& v, const Vector3& onNormal);
[[nodiscard]] Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
[[nodiscard]] inline Vector3 Cross(const Vector3& a, const Vector3& b) { return glm::cross(a, b); }
[[nodiscard]] inline float Dot(const Vector3& a, const Vector3& b) { return glm::dot(a, b); }
[[nodiscard]] inline float Distance(const Vector3& a, const Vector3& b) { return glm::length(a - b); }
/// Unsigned angle in degrees.
[[nodiscard]] float Angle(const Vector3& from, const Vector3& to);
[[nodiscard]] float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
[[nodiscard]] Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
/// Spherical interpolation of directions, magnitudes interpolated linearly.
[[nodiscard]] Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
/// Turns `current` towards `target` by at most `maxRadians`, and its length by at most `maxMagnitudeDelta`.
[[nodiscard]] Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadians,
                                    float maxMagnitudeDelta);
[[nodiscard]] Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance);
[[nodiscard]] Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                                 float dt);

[[nodiscard]] Quaternion Euler(const Vector3& degrees);
[[nodiscard]] inline Quaternion Euler(float x, float y, float z) { return Euler(Vector3(x, y, z)); }
/// Euler angles in degrees, each in [0, 360).
[[nodiscard]] Vector3 EulerAngles(const Quaternion& q);
[[nodiscard]] Quaternion AngleAxis(float degrees, const Vector3& axis);
/// The identity for a zero forward; `up` that is parallel to forward is replaced by a perpendicular.
[[nodiscard]] Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3(0, 1, 0));
[[nodiscard]] Quaternion FromToRotation(const Vector3& from, const Vector3& to);
[[nodiscard]] Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
[[nodiscard]] Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
[[nodiscard]] Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
[[nodiscard]] float Angle(const Quaternion& a, const Quaternion& b);
[[nodiscard]] Quaternion Inverse(const Quaternion& q);

[[nodiscard]] Matrix4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);

/// An axis-aligned box.
struct Bounds {
    Vector3 center{0.0f};
    Vector3 extents{0.0f};

    [[nodiscard]] Vector3 size() const { return extents * 2.0f; }
    [[nodiscard]] Vector3 min() const { return center - extents; }
    [[nodiscard]] Vector3 max() const { return center + extents; }
    void SetMinMax(const Vector3& lo, const Vector3& hi);
    void Encapsulate(const Vector3& point);
    void Encapsulate(const Bounds& other);
    void Expand(float amount) { extents += Vector3(amount * 0.5f); }
    [[nodiscard]] bool Contains(const Vector3& point) const;
    [[nodiscard]] bool Intersects(const Bounds& other) const;
    [[nodiscard]] Vector3 ClosestPoint(const Vector3& point) const;
    static Bounds FromMinMax(const Vector3& lo, const Vector3& hi);
};

/// Linear RGBA, each channel 0..1 (alpha may be tweened past 1 and is clamped where drawn).
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    friend bool operator==(const Color&, const Color&) = default;
    [[nodiscard]] Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    [[nodiscard]] Vector4 vec() const { return {r, g, b, a}; }
    static Color FromHex(unsigned rgb, float alpha = 1.0f);
    static Color Lerp(const Color& a, const Color& b, float t);
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    [[nodiscard]] float xMax() const { return x + width; }
    [[nodiscard]] float yMax() const { return y + height; }
    [[nodiscard]] Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    [[nodiscard]] bool Contains(const Vector2& p) const { return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax(); }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
