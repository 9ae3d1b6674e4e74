#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "engine/motor/ICharacterController.h"
#include "engine/physics/Physics.h"

namespace engine {

class CapsuleCollider;
class PhysicsMover;
class PhysicsWorld;
class Rigidbody;
struct QueryFilter;
struct RaycastHit;

struct KinematicCharacterMotorFields {
    float _capsuleRadius = 0.5f;               // metres
    float _capsuleHeight = 2.0f;               // metres, caps included
    float _capsuleYOffset = 1.0f;              // metres from the feet (the pivot) to the capsule's centre
    float _maxStableSlopeAngle = 50.0f;        // degrees; steeper ground is a wall
    float _maxStepHeight = 0.4f;               // metres; too high and the capsule climbs furniture
    float _maxStableDistanceFromLedge = 0.5f;  // metres from the capsule's axis to an edge it stands on
    float _groundSnapDistance = 0.5f;          // metres it may drop to keep to the ground it just lost
    int _collidableLayers = kAllLayers;
};

/// Moves a capsule kinematically every physics step: its pivot is at the feet and its up axis is
/// the transform's up, whatever that is. It pushes out of overlaps, probes and snaps to the ground,
/// sweeps and slides along what it meets with a small gap, steps up low obstacles, rides movers,
/// and asks its `ICharacterController` how to turn and how fast to go. Needs a kinematic
/// `Rigidbody` and a `CapsuleCollider` on its object (added when missing).
class KinematicCharacterMotor final : public Component, private KinematicCharacterMotorFields {
public:
    using Fields = KinematicCharacterMotorFields;
    explicit KinematicCharacterMotor(Fields fields = {}) : KinematicCharacterMotorFields(fields) {}

    /// Metres kept between the capsule and what it slides along: enough for single floats to never
    /// report the capsule inside, little enough not to show.
    static constexpr float kGap = 0.015f;

    void SetController(ICharacterController* controller) { _controller = controller; }
    [[nodiscard]] ICharacterController* controller() const noexcept { return _controller; }

    [[nodiscard]] Vector3 characterUp() const { return _transientRotation * Vector3(0, 1, 0); }
    [[nodiscard]] Vector3 characterForward() const { return _transientRotation * Vector3(0, 0, 1); }
    [[nodiscard]] const Vector3& transientPosition() const noexcept { return _transientPosition; }
    [[nodiscard]] const Quaternion& transientRotation() const noexcept { return _transientRotation; }
    /// The controller may shift the pose from inside its callbacks (the slope-alignment keeps the
    /// bottom sphere in place that way).
    void SetTransientPosition(const Vector3& position) { _transientPosition = position; }
    [[nodiscard]] const Vector3& velocity() const noexcept { return _velocity; }
    void SetVelocity(const Vector3& velocity) { _velocity = velocity; }

    [[nodiscard]] const GroundingReport& groundingStatus() const noexcept { return _grounding; }
    [[nodiscard]] const GroundingReport& lastGroundingStatus() const noexcept { return _lastGrounding; }

    [[nodiscard]] float capsuleRadius() const noexcept { return _capsuleRadius; }
    [[nodiscard]] float capsuleHeight() const noexcept { return _capsuleHeight; }
    [[nodiscard]] float capsuleYOffset() const noexcept { return _capsuleYOffset; }
    void SetCapsuleDimensions(float radius, float height, float yOffset);

    /// Poses set from outside. With `bypassInterpolation` the capsule is drawn there at once.
    void SetPosition(const Vector3& position, bool bypassInterpolation = true);
    void SetRotation(const Quaternion& rotation, bool bypassInterpolation = true);
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation, bool bypassInterpolation = true);
    /// Moves the capsule to `position` during the next step, colliding on the way.
    void MoveCharacter(const Vector3& position);
    /// Neither probes nor snaps to ground for `time` seconds, so that a take-off is not undone.
    void ForceUnground(float time = 0.1f);
    [[nodiscard]] bool mustUnground() const noexcept { return _ungroundTime > 0.0f || _ungroundNextStep; }
    /// `direction` turned to run along a surface, keeping its sense relative to the up axis.
    [[nodiscard]] Vector3 GetDirectionTangentToSurface(const Vector3& direction, const Vector3& surfaceNormal) const;
    [[nodiscard]] bool IsStableNormal(const Vector3& normal) const;

    [[nodiscard]] bool solveMovementCollisions() const noexcept { return _solveMovementCollisions; }
    void SetSolveMovementCollisions(bool solve) { _solveMovementCollisions = solve; }
    [[nodiscard]] bool solveGrounding() const noexcept { return _solveGrounding; }
    void SetSolveGrounding(bool solve) { _solveGrounding = solve; }

    [[nodiscard]] CapsuleCollider& capsule() const;
    [[nodiscard]] PhysicsMover* attachedMover() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// One physics step; the motor system calls it.
    void Simulate(float dt);

private:
    static constexpr int kMaxHits = 8;
    struct Hit {
        Collider* collider = nullptr;
        Vector3 point{0.0f};
        Vector3 normal{0.0f};
    };

    // KinematicCharacterMotor.cpp: the step and its bookkeeping.
    void BeginStep();
    void RideMover();
    void LandingProjection();
    void EndStep(float dt);
    void ReportContacts();
    void SyncFromTransform();

    // CharacterMovement.cpp: the solver.
    void ResolveOverlaps();
    void ProbeGround(float dt);
    bool GroundSweep(const Vector3& from, float distance, RaycastHit& hit);
    HitStabilityReport EvaluateHit(Collider& collider, const Vector3& normal, const Vector3& point,
                                   const Vector3& atPosition);
    Vector3 FaceNormal(const Collider& collider, const Vector3& point, const Vector3& nudge, const Vector3& fallback);
    void Move(const Vector3& displacement);
    bool TryStepUp(Vector3& position, Vector3& remaining, const Vector3& hitPoint);
    Vector3 Obstruction(const Vector3& normal, bool stable) const;
    void Slide(Vector3& remaining, const Vector3& obstruction, std::array<Vector3, 3>& planes, int& planeCount,
               bool stable);
    bool Sweep(const Vector3& from, const Vector3& direction, float distance, RaycastHit& hit);
    void RememberHit(Collider& collider, const Vector3& point, const Vector3& normal);
    QueryFilter Filter();
    static bool AcceptCollider(void* self, const Collider& collider);

    ICharacterController* _controller = nullptr;
    PhysicsWorld* _world = nullptr;
    Ref<CapsuleCollider> _capsule;
    Ref<Rigidbody> _body;
    Ref<PhysicsMover> _attachedMover;

    Vector3 _transientPosition{0.0f};
    Quaternion _transientRotation{1, 0, 0, 0};
    Vector3 _stepStartPosition{0.0f};
    Quaternion _stepStartRotation{1, 0, 0, 0};
    Vector3 _velocity{0.0f};
    GroundingReport _grounding;
    GroundingReport _lastGrounding;
    std::array<Hit, kMaxHits> _hits{};
    int _hitCount = 0;
    Vector3 _movePosition{0.0f};
    float _ungroundTime = 0.0f;
    std::uint32_t _syncedVersion = 0;
    bool _moveQueued = false;
    bool _ungroundNextStep = false;
    bool _solveMovementCollisions = true;
    bool _solveGrounding = true;
    bool _steppedThisMove = false;
};

}  // namespace engine
