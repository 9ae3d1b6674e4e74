#pragma once

#include <array>

#include "engine/core/Handle.h"
#include "engine/math/Math.h"

namespace engine {

class Collider;
class Rigidbody;

/// One point where two colliders touch, in world space. The normal points from the other collider
/// towards the one that hears the contact.
struct ContactPoint {
    Vector3 point{0.0f};
    Vector3 normal{0.0f, 1.0f, 0.0f};
};

/// What a component hears when a solid contact begins: told once per pair, until the two part.
struct Contact {
    static constexpr int kMaxPoints = 4;

    Ref<Collider> thisCollider;  // the listener's own collider
    Ref<Collider> collider;      // the other one
    Ref<Rigidbody> rigidbody;    // the other one's body, empty when it is static
    std::array<ContactPoint, kMaxPoints> points{};
    int pointCount = 0;
    Vector3 impulse{0.0f};           // N·s the solver applied to the listener during the step
    Vector3 relativeVelocity{0.0f};  // m/s, the other's velocity minus the listener's

    [[nodiscard]] Vector3 normal() const { return pointCount > 0 ? points[0].normal : Vector3(0, 1, 0); }
};

}  // namespace engine
