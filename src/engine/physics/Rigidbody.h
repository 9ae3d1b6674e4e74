#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

namespace detail {
struct BodyEntry;
}

enum class ForceMode {
    Force,           // N, applied over the step
    Impulse,         // N·s, at once
    Acceleration,    // m/s², whatever the mass
    VelocityChange,  // m/s, at once, whatever the mass
};

/// Axes that the solver may not move or turn a body about.
enum RigidbodyConstraints : std::uint32_t {
    kFreezeNone = 0,
    kFreezePositionX = 1u << 1,
    kFreezePositionY = 1u << 2,
    kFreezePositionZ = 1u << 3,
    kFreezeRotationX = 1u << 4,
    kFreezeRotationY = 1u << 5,
    kFreezeRotationZ = 1u << 6,
    kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
};

struct RigidbodyFields {
    float _mass = 1.0f;  // kg
    bool _isKinematic = false;
    bool _useGravity = true;
    std::uint32_t _constraints = kFreezeNone;
    float _drag = 0.0f;          // 1/s of linear damping
    float _angularDrag = 0.05f;  // 1/s of angular damping
    bool _interpolate = true;    // draw between steps; off only for bodies nobody watches
};

/// Makes the colliders of its object (and of descendants without a body of their own) move as one
/// body: kinematic when moved by code, dynamic when moved by the solver. A dynamic body writes its
/// pose to the transform after every step; see `RenderMatrix` for the pose it is drawn at.
class Rigidbody final : public Component, private RigidbodyFields {
public:
    using Fields = RigidbodyFields;
    explicit Rigidbody(Fields fields = {}) : RigidbodyFields(fields) {}
    ~Rigidbody() override;

    [[nodiscard]] float mass() const noexcept { return _mass; }
    [[nodiscard]] bool isKinematic() const noexcept { return _isKinematic; }
    void SetKinematic(bool kinematic);
    [[nodiscard]] bool useGravity() const noexcept { return _useGravity; }
    [[nodiscard]] std::uint32_t constraints() const noexcept { return _constraints; }
    void SetConstraints(std::uint32_t constraints);
    void SetFreezeRotation(bool freeze);
    [[nodiscard]] bool interpolate() const noexcept { return _interpolate; }
    [[nodiscard]] float drag() const noexcept { return _drag; }
    [[nodiscard]] float angularDrag() const noexcept { return _angularDrag; }

    [[nodiscard]] Vector3 velocity() const;
    void SetVelocity(const Vector3& velocity);
    /// Radians per second about each world axis.
    [[nodiscard]] Vector3 angularVelocity() const;
    [[nodiscard]] Vector3 position() const;
    [[nodiscard]] Quaternion rotation() const;

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    /// A push away from `position` that fades linearly to nothing at `radius`, applied at the
    /// point of the body nearest to the blast; `upwardsModifier` lifts the blast centre (metres).
    void AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    /// Kinematic: turns there during the next step, pushing dynamic bodies on the way.
    /// Dynamic: a turn at the next step.
    void MoveRotation(const Quaternion& rotation);

    /// Bodies of characters pass through each other (queries still see them). Set by the motor.
    [[nodiscard]] bool characterBody() const noexcept { return _characterBody; }
    void SetCharacterBody(bool character);

    void OnEnable() override;
    void OnDisable() override;

    detail::BodyEntry* entry = nullptr;  // owned by the physics world while registered

private:
    Vector3 _kinematicVelocity{0.0f};  // what code that moves a kinematic body says its speed is
    bool _characterBody = false;
};

}  // namespace engine
