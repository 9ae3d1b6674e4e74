/*
 * Runs one physics step of a capsule character and keeps its pose in step with the transform. The
 * motor works on its own transient pose and velocity; each step pulls in outside transform
 * changes, rides the platform, resolves overlaps, probes the ground, asks the controller for
 * rotation and velocity, sweeps, then writes the pose back. Registration with the motor system
 * lasts from enable to disable. A stored transform version tells the motor's own writes from those
 * of others, so every write here is followed by a fresh copy of it.
 */
#include "engine/motor/KinematicCharacterMotor.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/motor/MotorSystem.h"
#include "engine/motor/PhysicsMover.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RenderPose.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

/// The part of a rotation that turns about `axis`.
Quaternion TwistAbout(const Quaternion& q, const Vector3& axis) {
    // Keeping w and only the vector part along the axis leaves the twist once rescaled; the axis
    // must be unit length. A half turn about a perpendicular axis leaves nothing to rescale, hence
    // the identity.
    const Vector3 along = axis * Dot(Vector3(q.x, q.y, q.z), axis);
    Quaternion twist(q.w, along.x, along.y, along.z);
    const float length = glm::length(twist);
    return length < 1e-6f ? kIdentity : twist / length;
}

}  // namespace

void KinematicCharacterMotor::Awake() {
    _world = &AppStore<PhysicsWorld>();
    CapsuleCollider* capsule = gameObject().Get<CapsuleCollider>();
    if (!capsule) capsule = &gameObject().Add<CapsuleCollider>();
    _capsule = Ref<CapsuleCollider>(capsule);
    capsule->SetDimensions(_capsuleRadius, _capsuleHeight, Vector3(0, _capsuleYOffset, 0));
    Rigidbody* body = gameObject().Get<Rigidbody>();
    if (!body) body = &gameObject().Add<Rigidbody>({._isKinematic = true});
    // Upright when let go, and never an obstacle to another character.
    body->SetFreezeRotation(true);
    body->SetCharacterBody(true);
    _body = Ref<Rigidbody>(body);
    _transientPosition = transform().position();
    _transientRotation = transform().rotation();
    _syncedVersion = transform().version();
}

// Picks up a pose changed while disabled and forgets old ground, so the first stable contact
// counts as a landing.
void KinematicCharacterMotor::OnEnable() {
    SyncFromTransform();
    _lastGrounding = _grounding = {};
    AppStore<MotorSystem>().Add(*this);
}

void KinematicCharacterMotor::OnDisable() {
    AppStore<MotorSystem>().Remove(*this);
    // Otherwise the first probe after re-enabling could add this mover's velocity to the
    // character.
    _attachedMover.Reset();
}

CapsuleCollider& KinematicCharacterMotor::capsule() const { return *_capsule; }

PhysicsMover* KinematicCharacterMotor::attachedMover() const { return _attachedMover.Get(); }

void KinematicCharacterMotor::SyncFromTransform() {
    // Equal versions mean the motor wrote last, so the transient pose stands.
    if (_syncedVersion == transform().version()) return;
    _transientPosition = transform().position();
    _transientRotation = transform().rotation();
    _syncedVersion = transform().version();
}

void KinematicCharacterMotor::SetCapsuleDimensions(float radius, float height, float yOffset) {
    _capsuleRadius = radius;
    // Two caps need at least two radii: radius 0.5 with height 0.6 gives height 1.0, a sphere.
    _capsuleHeight = std::max(height, radius * 2.0f);
    _capsuleYOffset = yOffset;
    if (CapsuleCollider* capsule = _capsule.Get())
        capsule->SetDimensions(_capsuleRadius, _capsuleHeight, Vector3(0, _capsuleYOffset, 0));
}

void KinematicCharacterMotor::SetPosition(const Vector3& position, bool bypassInterpolation) {
    SetPositionAndRotation(position, _transientRotation, bypassInterpolation);
}

void KinematicCharacterMotor::SetRotation(const Quaternion& rotation, bool bypassInterpolation) {
    SetPositionAndRotation(_transientPosition, rotation, bypassInterpolation);
}

void KinematicCharacterMotor::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation,
                                                     bool bypassInterpolation) {
    RenderPoses& poses = AppStore<RenderPoses>();
    RenderPoses::Pose drawn;
    // Read before the transform changes, so that blending starts from the pose on screen. With no
    // such pose the capsule teleports.
    const bool blend = !bypassInterpolation && poses.PoseAt(transform(), InterpolationAlpha(), drawn);
    _transientPosition = position;
    _transientRotation = glm::normalize(rotation);
    // A move queued earlier would pull the capsule away from its new pose in the next step.
    _moveQueued = false;
    transform().SetPositionAndRotation(_transientPosition, _transientRotation);
    _syncedVersion = transform().version();
    if (blend) {
        poses.Record(transform(), drawn, {_transientPosition, _transientRotation});
    } else {
        poses.Teleport(transform(), {_transientPosition, _transientRotation});
    }
}

void KinematicCharacterMotor::MoveCharacter(const Vector3& position) {
    _moveQueued = true;
    _movePosition = position;
}

void KinematicCharacterMotor::ForceUnground(float time) {
    // A shorter request never cuts a longer one: with 0.3 s left, asking for 0.1 keeps 0.3. The
    // flag skips one probe even for a time of zero.
    _ungroundTime = std::max(_ungroundTime, time);
    _ungroundNextStep = true;
}

Vector3 KinematicCharacterMotor::GetDirectionTangentToSurface(const Vector3& direction,
                                                              const Vector3& surfaceNormal) const {
    // For forward (0,0,1) and up (0,1,0), right is (-1,0,0); a normal of (0,0.8,-0.6) then gives
    // (0,0.6,0.8), uphill. The result has unit length, so callers multiply the speed back in, and
    // is zero for a direction along the up axis.
    const Vector3 right = Cross(direction, characterUp());
    return Normalize(Cross(surfaceNormal, right));
}

bool KinematicCharacterMotor::IsStableNormal(const Vector3& normal) const {
    return Angle(characterUp(), normal) <= _maxStableSlopeAngle;
}

void KinematicCharacterMotor::Simulate(float dt) {
    if (!_world || dt <= 0.0f) return;
    BeginStep();
    if (_controller) _controller->BeforeStep(dt);
    RideMover();
    if (_moveQueued) {
        _moveQueued = false;
        // Measured after the ride, so the platform's motion is not added on top of the requested
        // position.
        const Vector3 offset = _movePosition - _transientPosition;
        if (_solveMovementCollisions) {
            Move(offset);
        } else {
            _transientPosition = _movePosition;
        }
    }
    if (_solveMovementCollisions) ResolveOverlaps();
    if (_solveGrounding) {
        ProbeGround(dt);
    } else {
        // Without ground, the sweep treats the character as airborne: no stepping up, and full hit
        // normals.
        _grounding = {};
        _attachedMover.Reset();
    }
    LandingProjection();
    if (_controller) _controller->AfterGrounding(dt);
    // The controller edits a copy, so the up axis holds still during its callback.
    Quaternion rotation = _transientRotation;
    if (_controller) _controller->UpdateRotation(rotation, dt);
    _transientRotation = glm::normalize(rotation);
    if (_controller) _controller->UpdateVelocity(_velocity, dt);
    if (_solveMovementCollisions) {
        Move(_velocity * dt);
    } else {
        _transientPosition += _velocity * dt;
    }
    if (_controller) _controller->AfterStep(dt);
    EndStep(dt);
}

void KinematicCharacterMotor::BeginStep() {
    SyncFromTransform();
    _stepStartPosition = _transientPosition;
    _stepStartRotation = _transientRotation;
    // Saved before the probe overwrites it; snapping and landing both compare against it.
    _lastGrounding = _grounding;
    _hitCount = 0;
}

/// Carried by the platform stood on in the last step: along the arc it travelled, turned about
/// our own up axis only, so that a tilting platform does not tip the character over.
void KinematicCharacterMotor::RideMover() {
    PhysicsMover* mover = _attachedMover.Get();
    // A mover that did not move in this step still holds an old delta, which would carry the
    // character twice.
    if (!mover || !mover->isActiveAndEnabled() || mover->movedStep() != AppStore<MotorSystem>().step()) return;
    _transientPosition = mover->CarryPoint(_transientPosition);
    _transientRotation = glm::normalize(TwistAbout(mover->deltaRotation(), characterUp()) * _transientRotation);
}

/// Landing keeps only the speed along the ground.
void KinematicCharacterMotor::LandingProjection() {
    // Only the change from unstable to stable ground counts. Landing with (3,-10,0) drops the fall
    // and keeps speed 3, turned along the slope.
    if (!_grounding.isStableOnGround || _lastGrounding.isStableOnGround) return;
    const Vector3 planar = ProjectOnPlane(_velocity, characterUp());
    _velocity = GetDirectionTangentToSurface(planar, _grounding.groundNormal) * Magnitude(planar);
}

void KinematicCharacterMotor::EndStep(float dt) {
    // Counted down after the probe: 0.1 s at steps of 0.02 skips about five probes.
    if (_ungroundTime > 0.0f) _ungroundTime -= dt;
    transform().SetPositionAndRotation(_transientPosition, _transientRotation);
    _syncedVersion = transform().version();
    AppStore<RenderPoses>().Record(transform(), {_stepStartPosition, _stepStartRotation},
                                   {_transientPosition, _transientRotation});
    if (Rigidbody* body = _body.Get(); body && body->isKinematic()) body->SetVelocity(_velocity);
    ReportContacts();
}

void KinematicCharacterMotor::ReportContacts() {
    CapsuleCollider* self = _capsule.Get();
    if (!self) return;
    for (int i = 0; i < _hitCount; ++i) {
        const Hit& hit = _hits[static_cast<std::size_t>(i)];
        // Sent at the step's end, so the velocity is the one left after sliding.
        _world->ReportKinematicContact(*self, *hit.collider, hit.point, hit.normal, -_velocity);
    }
}

void KinematicCharacterMotor::RememberHit(Collider& collider, const Vector3& point, const Vector3& normal) {
    // One entry per collider, the first hit winning; further colliders are dropped once the array
    // is full.
    for (int i = 0; i < _hitCount; ++i)
        if (_hits[static_cast<std::size_t>(i)].collider == &collider) return;
    if (_hitCount < kMaxHits) _hits[static_cast<std::size_t>(_hitCount++)] = {&collider, point, normal};
}

}  // namespace engine
