#pragma once

#include "engine/math/Math.h"

namespace engine {

class Collider;

/// What the motor found under the capsule in one step.
struct GroundingReport {
    bool foundAnyGround = false;    // something solid below, steep or not
    bool isStableOnGround = false;  // ground that can be stood on (slope up to the stable angle)
    bool snappingPrevented = false;
    Vector3 groundNormal{0.0f, 1.0f, 0.0f};  // the face's normal, not the rounded contact's
    Vector3 groundPoint{0.0f};
    Collider* groundCollider = nullptr;
};

/// How the motor judged one hit; a controller may overrule it in `ProcessHitStability`.
struct HitStabilityReport {
    bool isStable = false;
    bool validStepDetected = false;
    bool ledgeDetected = false;
    Vector3 innerNormal{0.0f};  // the face on the capsule's side of an edge
    Vector3 outerNormal{0.0f};  // the face beyond it
};

/// The brain of a character: the motor calls it every physics step, in this order: BeforeStep,
/// (grounding) AfterGrounding, UpdateRotation, UpdateVelocity, (movement) AfterStep. The others
/// are asked or told while grounding and moving. Declared in the order of the motor's contract.
class ICharacterController {
public:
    virtual ~ICharacterController() = default;

    virtual void UpdateRotation(Quaternion& currentRotation, float dt) = 0;
    virtual void UpdateVelocity(Vector3& currentVelocity, float dt) = 0;
    // The rest have a do-nothing default: most controllers need only a few of them.
    virtual void BeforeStep(float /*dt*/) {}
    virtual void AfterGrounding(float /*dt*/) {}
    virtual void AfterStep(float /*dt*/) {}
    /// False lets the capsule pass through `collider`.
    virtual bool IsColliderValidForCollisions(const Collider& /*collider*/) { return true; }
    virtual void OnGroundHit(Collider& /*collider*/, const Vector3& /*normal*/, const Vector3& /*point*/,
                             HitStabilityReport& /*report*/) {}
    virtual void OnMovementHit(Collider& /*collider*/, const Vector3& /*normal*/, const Vector3& /*point*/,
                               HitStabilityReport& /*report*/) {}
    virtual void ProcessHitStability(Collider& /*collider*/, const Vector3& /*normal*/, const Vector3& /*point*/,
                                     const Vector3& /*atPosition*/, const Quaternion& /*atRotation*/,
                                     HitStabilityReport& /*report*/) {}
    /// The capsule was found overlapping `collider` and pushed out of it.
    virtual void OnDiscreteCollision(Collider& /*collider*/) {}
};

}  // namespace engine
