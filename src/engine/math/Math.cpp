/*
 * Supplies the engine's scalar, vector, quaternion, bounds and colour arithmetic on top of glm.
 * Angles are in degrees except in the vector RotateTowards, which takes radians. Degenerate input
 * such as a zero axis or direction mostly yields a zero vector, identity or the target instead of
 * a division by zero. Quaternion code treats q and -q as the same rotation and takes the shorter
 * way.
 */
#include "engine/math/Math.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

namespace engine {

// Floor makes negative input wrap upwards: Repeat(-30, 360) is -30 + 360 = 330. The clamp catches
// rounding, and the result can equal length for a tiny negative t.
float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }

float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // Picks the shorter way round, in the range above -180 up to 180. From 350 to 10 gives 20,
    // from 10 to 350 gives 340 - 360 = -20.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // True when the step went past the target from either side; it then lands exactly there and
    // the velocity becomes 0. The dt test avoids a division by zero.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = dt > 0 ? (output - target) / dt : 0.0f;
    }
    return output;
}

Vector3 Normalize(const Vector3& v) {
    const float length = glm::length(v);
    return length > kEpsilonNormal ? v / length : Vector3(0.0f);
}

Vector2 Normalize(const Vector2& v) {
    const float length = glm::length(v);
    return length > kEpsilonNormal ? v / length : Vector2(0.0f);
}

Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
    const float sq = SqrMagnitude(v);
    // Compares squares, so the root is taken only when shortening. (3, 4, 0) with a limit of 2.5
    // is scaled by 0.5; a zero vector never gets that far.
    return sq > maxLength * maxLength ? v * (maxLength / std::sqrt(sq)) : v;
}

Vector3 Project(const Vector3& v, const Vector3& onNormal) {
    const float sq = SqrMagnitude(onNormal);
    // Dividing by the squared length means onNormal need not be a unit vector: (3, 4, 0) on (2, 0,
    // 0) gives 6 / 4 * 2 = 3 along x.
    return sq < 1e-12f ? Vector3(0.0f) : onNormal * (Dot(v, onNormal) / sq);
}

Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) { return v - Project(v, planeNormal); }

float Angle(const Vector3& from, const Vector3& to) {
    const float denominator = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the cosine just past 1, where acos returns NaN, hence the clamp.
    return std::acos(Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * kRad2Deg;
}

float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    const float angle = Angle(from, to);
    // Positive when the turn is counter-clockwise about axis in right-handed terms: x to y about z
    // is 90, y to x is -90.
    return Dot(axis, Cross(from, to)) < 0.0f ? -angle : angle;
}

Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * Clamp01(t); }

Vector3 Slerp(const Vector3& a, const Vector3& b, float t) {
    t = Clamp01(t);
    const float la = glm::length(a);
    const float lb = glm::length(b);
    if (la < kEpsilonNormal || lb < kEpsilonNormal) return Lerp(a, b, t);
    const Vector3 na = a / la;
    const Vector3 nb = b / lb;
    const float dot = Clamp(Dot(na, nb), -1.0f, 1.0f);
    const float theta = std::acos(dot) * t;
    // The part of nb at right angles to na; with na it spans the plane of the turn. It vanishes
    // when the directions are equal or opposite, and normalizing it would then fail.
    Vector3 relative = nb - na * dot;
    if (SqrMagnitude(relative) < 1e-12f) {
        if (dot > 0) return Lerp(a, b, t);
        // Opposite directions: any perpendicular will do, so take one that keeps a level direction
        // level. A figure about-facing must turn about the vertical, not tip over through it.
        relative = std::abs(na.y) < 0.9f ? Cross(Vector3(0, 1, 0), na) : Cross(na, Vector3(1, 0, 0));
    }
    relative = glm::normalize(relative);
    // Direction and length are blended separately: halfway from (2, 0, 0) to (0, 4, 0) points at
    // 45 degrees with length 3.
    return (na * std::cos(theta) + relative * std::sin(theta)) * LerpUnclamped(la, lb, t);
}

Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadians, float maxMagnitudeDelta) {
    const float lc = glm::length(current);
    const float lt = glm::length(target);
    if (lc < kEpsilonNormal || lt < kEpsilonNormal) return MoveTowards(current, target, maxRadians);
    const float angle = std::acos(Clamp(Dot(current / lc, target / lt), -1.0f, 1.0f));
    // Turns the angle limit into a fraction of the whole turn: a limit of 0.2 on an angle of 0.8
    // gives 0.25. An angle of 0 skips the division.
    const float t = angle > 0.0f ? std::min(1.0f, maxRadians / angle) : 1.0f;
    const Vector3 direction = glm::normalize(Slerp(current / lc, target / lt, t));
    return direction * MoveTowards(lc, lt, maxMagnitudeDelta);
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance) {
    const Vector3 delta = target - current;
    const float distance = glm::length(delta);
    // Returning the target itself avoids overshoot and lets callers compare for arrival exactly.
    if (distance <= maxDistance || distance == 0.0f) return target;
    return current + delta / distance * maxDistance;
}

Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime, float dt) {
    // Each axis is damped and stopped at its target on its own, so the path need not be straight.
    return {SmoothDamp(current.x, target.x, velocity.x, smoothTime, dt),
            SmoothDamp(current.y, target.y, velocity.y, smoothTime, dt),
            SmoothDamp(current.z, target.z, velocity.z, smoothTime, dt)};
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 n = Normalize(axis);
    if (n == Vector3(0.0f)) return kIdentity;
    return glm::angleAxis(degrees * kDeg2Rad, n);
}

Quaternion Euler(const Vector3& degrees) {
    // The rightmost factor acts first: z, then x, then y. EulerAngles depends on this order.
    return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) * AngleAxis(degrees.z, {0, 0, 1});
}

Vector3 EulerAngles(const Quaternion& q) {
    // Inverse of Euler(): rotation = Ry * Rx * Rz.
    const Matrix4 m = glm::mat4_cast(glm::normalize(q));
    float x, y, z;
    // glm indexes column first, so this is column 2, row 1, which holds -sin(x) for that rotation
    // order.
    const float sinX = Clamp(-m[2][1], -1.0f, 1.0f);
    x = std::asin(sinX);
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // With x near 90 or -90, y and z turn about the same axis and cannot be told apart. All of
        // the turn is given to y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    auto wrap = [](float radians) {
        float d = radians * kRad2Deg;
        d = std::fmod(d, 360.0f);
        if (d < 0) d += 360.0f;
        // Rounding noise just below a full turn reads as 0 rather than almost 360.
        if (d >= 360.0f - 1e-4f) d = 0.0f;
        return d;
    };
    return {wrap(x), wrap(y), wrap(z)};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 f = Normalize(forward);
    if (f == Vector3(0.0f)) return kIdentity;
    Vector3 r = Cross(Normalize(up), f);
    if (SqrMagnitude(r) < 1e-10f) {
        // Up is parallel to forward: any perpendicular serves.
        r = Cross(std::abs(f.y) < 0.99f ? Vector3(0, 1, 0) : Vector3(1, 0, 0), f);
    }
    r = glm::normalize(r);
    // Recomputed from the other two, so the basis is square even when the given up leans towards
    // forward.
    const Vector3 u = Cross(f, r);
    glm::mat3 basis;
    basis[0] = r;
    basis[1] = u;
    basis[2] = f;
    return glm::normalize(glm::quat_cast(basis));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = Normalize(from);
    const Vector3 b = Normalize(to);
    if (a == Vector3(0.0f) || b == Vector3(0.0f)) return kIdentity;
    return glm::rotation(a, b);
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}

Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Clamp01(t);
    // q and -q are the same rotation; flipping one when the dot product is negative keeps the
    // blend on the short arc.
    const Quaternion target = glm::dot(a, b) < 0.0f ? -b : b;
    return glm::normalize(a * (1.0f - t) + target * t);
}

float Angle(const Quaternion& a, const Quaternion& b) {
    const float dot = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    // The dot product gives the cosine of half the angle, hence the doubling. Differences below
    // about 0.16 degrees count as 0.
    return dot > 1.0f - 1e-6f ? 0.0f : std::acos(dot) * 2.0f * kRad2Deg;
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Also ends the motion: once the angle reads as 0 the result is exactly the target, and the
    // division below is avoided.
    if (angle == 0.0f) return to;
    return glm::normalize(glm::slerp(from, glm::dot(from, to) < 0 ? -to : to, std::min(1.0f, maxDegrees / angle)));
}

Quaternion Inverse(const Quaternion& q) { return glm::inverse(q); }

Matrix4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    Matrix4 m = glm::mat4_cast(rotation);
    // Scaling the columns equals rotation times scale, so points are scaled first, then rotated,
    // then moved.
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = Vector4(position, 1.0f);
    return m;
}

void Bounds::SetMinMax(const Vector3& lo, const Vector3& hi) {
    // Corners are not sorted: lo must not exceed hi on any axis, or the extents turn negative.
    extents = (hi - lo) * 0.5f;
    center = lo + extents;
}

Bounds Bounds::FromMinMax(const Vector3& lo, const Vector3& hi) {
    Bounds b;
    b.SetMinMax(lo, hi);
    return b;
}

void Bounds::Encapsulate(const Vector3& point) { SetMinMax(glm::min(min(), point), glm::max(max(), point)); }

void Bounds::Encapsulate(const Bounds& other) {
    // Taking in the two extreme corners covers the whole other box.
    Encapsulate(other.min());
    Encapsulate(other.max());
}

bool Bounds::Contains(const Vector3& p) const {
    const Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& o) const {
    const Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
    // Boxes overlap only if their ranges do on all three axes; merely touching counts.
    return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
}

Vector3 Bounds::ClosestPoint(const Vector3& p) const { return glm::clamp(p, min(), max()); }

Color Color::FromHex(unsigned rgb, float alpha) {
    // Red is in the top byte of the lower 24 bits: 0xFF8000 gives 1, about 0.502 and 0. Higher
    // bits are ignored.
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

Color Color::Lerp(const Color& a, const Color& b, float t) {
    t = Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace engine
