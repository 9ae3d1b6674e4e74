#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Math.h"

namespace engine {

class Rigidbody;

/// Says where a mover should be at the end of each step.
class IMoverController {
public:
    virtual ~IMoverController() = default;
    virtual void UpdateMovement(Vector3& goalPosition, Quaternion& goalRotation, float dt) = 0;
    /// Whether the goal depends on nothing but the time given so far, so that steps nobody could
    /// see may be given later in one: such a mover rests while no onlooker is near.
    [[nodiscard]] virtual bool TimeAlone() const { return false; }
};

/// A kinematic platform that the motor system steps before the characters: it asks its controller
/// for the goal pose, goes there, and the characters standing on it are carried along the arc it
/// travelled (so a turntable turns them with it rather than flinging them off).
class PhysicsMover final : public Component {
public:
    PhysicsMover() = default;

    void SetController(IMoverController* controller) { _controller = controller; }
    [[nodiscard]] IMoverController* controller() const noexcept { return _controller; }

    [[nodiscard]] Vector3 velocity() const noexcept { return _velocity; }
    [[nodiscard]] Vector3 angularVelocity() const noexcept { return _angularVelocity; }
    /// The pose at the start and at the end of the last step.
    [[nodiscard]] const Vector3& transientPosition() const noexcept { return _transientPosition; }
    [[nodiscard]] const Quaternion& transientRotation() const noexcept { return _transientRotation; }
    /// Where a point carried by the mover during the last step ended.
    [[nodiscard]] Vector3 CarryPoint(const Vector3& point) const;
    [[nodiscard]] Quaternion deltaRotation() const;
    [[nodiscard]] Vector3 VelocityAt(const Vector3& point) const;
    /// The step in which the mover last moved; riders apply only that step's motion.
    [[nodiscard]] std::uint64_t movedStep() const noexcept { return _movedStep; }

    /// Jumps without carrying anyone and without an in-between frame.
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// One step; the motor system calls it. A mover that rested first catches up, without
    /// carrying anyone, with the steps it was owed.
    void Simulate(float dt, std::uint64_t step);
    /// Lets a step pass unseen: the mover stands still, owed the time.
    void Rest(float dt);
    [[nodiscard]] bool resting() const noexcept { return _owed > 0.0; }

private:
    IMoverController* _controller = nullptr;
    Ref<Rigidbody> _body;
    Vector3 _velocity{0.0f};
    Vector3 _angularVelocity{0.0f};
    Vector3 _initialPosition{0.0f};
    Quaternion _initialRotation{1, 0, 0, 0};
    Vector3 _transientPosition{0.0f};
    Quaternion _transientRotation{1, 0, 0, 0};
    std::uint64_t _movedStep = 0;
    double _owed = 0.0;  // seconds of steps rested through
};

}  // namespace engine
