// The motor's solver: overlap recovery, ground probing, sweep and slide, stepping up.

#include "engine/core/GameObject.h"
#include "engine/motor/KinematicCharacterMotor.h"
#include "engine/motor/PhysicsMover.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

constexpr int kMaxSlideIterations = 6;
constexpr int kMaxOverlapIterations = 4;
constexpr float kMinSweep = 1e-4f;          // metres; shorter moves are not worth a sweep
constexpr float kOverlapTolerance = 1e-3f;  // metres of overlap left alone
constexpr float kFaceProbe = 0.01f;         // metres to either side of a hit where its faces are probed

PhysicsMover* MoverOf(const Collider& collider) {
    Rigidbody* body = collider.attachedRigidbody();
    return body ? body->gameObject().Get<PhysicsMover>() : nullptr;
}

}  // namespace

bool KinematicCharacterMotor::AcceptCollider(void* self, const Collider& collider) {
    auto& motor = *static_cast<KinematicCharacterMotor*>(self);
    // Characters pass through each other.
    if (Rigidbody* body = collider.attachedRigidbody(); body && body->characterBody()) return false;
    return !motor._controller || motor._controller->IsColliderValidForCollisions(collider);
}

QueryFilter KinematicCharacterMotor::Filter() {
    QueryFilter filter;
    filter.layerMask = _collidableLayers;
    filter.hitTriggers = false;
    filter.ignoreBody = _body.Get();
    filter.accept = &KinematicCharacterMotor::AcceptCollider;
    filter.context = this;
    return filter;
}

bool KinematicCharacterMotor::Sweep(const Vector3& from, const Vector3& direction, float distance, RaycastHit& hit) {
    const Vector3 up = characterUp();
    const float half = std::max(_capsuleHeight * 0.5f - _capsuleRadius, 0.0f);
    const CapsuleShape shape{from + up * (_capsuleYOffset - half), from + up * (_capsuleYOffset + half),
                             _capsuleRadius};
    return _world->SweepCapsule(shape, direction, distance, Filter(), hit);
}

void KinematicCharacterMotor::ResolveOverlaps() {
    const Vector3 up = characterUp();
    const float half = std::max(_capsuleHeight * 0.5f - _capsuleRadius, 0.0f);
    Penetration found[kMaxHits];
    for (int iteration = 0; iteration < kMaxOverlapIterations; ++iteration) {
        const CapsuleShape shape{_transientPosition + up * (_capsuleYOffset - half),
                                 _transientPosition + up * (_capsuleYOffset + half), _capsuleRadius};
        const int count = _world->CapsulePenetrations(shape, kOverlapTolerance, Filter(), found, kMaxHits);
        if (count == 0) return;
        // The deepest first; the next pass sees what is left.
        const Penetration* deepest = &found[0];
        for (int i = 1; i < count; ++i)
            if (found[i].depth > deepest->depth) deepest = &found[i];
        _transientPosition += deepest->direction * (deepest->depth + kGap * 0.5f);
        const float into = Dot(_velocity, deepest->direction);
        if (into < 0.0f) _velocity -= deepest->direction * into;
        if (_controller) _controller->OnDiscreteCollision(*deepest->collider);
    }
}

bool KinematicCharacterMotor::GroundSweep(const Vector3& from, float distance, RaycastHit& hit) {
    if (distance > _capsuleRadius) return Sweep(from, -characterUp(), distance, hit);
    // Over a short drop only the bottom sphere can meet anything first, and a sphere is much
    // the cheaper shape to sweep.
    const Vector3 up = characterUp();
    const Vector3 centre = from + up * (_capsuleYOffset - std::max(_capsuleHeight * 0.5f - _capsuleRadius, 0.0f));
    return _world->SweepCapsule({centre, centre, _capsuleRadius}, -up, distance, Filter(), hit);
}

void KinematicCharacterMotor::ProbeGround(float /*dt*/) {
    PhysicsMover* previousMover = _attachedMover.Get();
    _grounding = {};
    _attachedMover.Reset();
    if (mustUnground()) {
        _ungroundNextStep = false;
        _grounding.snappingPrevented = true;
        return;
    }
    // Snap down only just after losing the ground, and not while moving away from it.
    const bool rising = Dot(_velocity, _lastGrounding.groundNormal) > 0.1f;
    const bool snap = _lastGrounding.isStableOnGround && !rising;
    // A short probe finds the ground under a capsule that keeps its gap; the long one, for
    // snapping down a step or a slope's change, runs only when the short one found nothing.
    RaycastHit hit;
    const bool found =
        GroundSweep(_transientPosition, kGap * 3, hit) ||
        (snap && _groundSnapDistance > kGap * 3 && GroundSweep(_transientPosition, _groundSnapDistance, hit));
    if (!found) {
        if (previousMover) _velocity += previousMover->VelocityAt(_transientPosition);
        return;
    }
    HitStabilityReport report = EvaluateHit(*hit.collider, hit.normal, hit.point, _transientPosition);
    if (_controller) _controller->OnGroundHit(*hit.collider, hit.normal, hit.point, report);
    _grounding.foundAnyGround = true;
    _grounding.isStableOnGround = report.isStable;
    _grounding.groundNormal = report.isStable ? report.innerNormal : hit.normal;
    _grounding.groundPoint = hit.point;
    _grounding.groundCollider = hit.collider;
    _grounding.snappingPrevented = !snap;
    RememberHit(*hit.collider, hit.point, _grounding.groundNormal);
    if (report.isStable) {
        _transientPosition -= characterUp() * (hit.distance - kGap);
        _attachedMover = Ref<PhysicsMover>(MoverOf(*hit.collider));
    }
    if (previousMover && previousMover != _attachedMover.Get())
        _velocity += previousMover->VelocityAt(_transientPosition);
}

Vector3 KinematicCharacterMotor::FaceNormal(const Collider& collider, const Vector3& point, const Vector3& nudge,
                                            const Vector3& fallback) {
    const Vector3 up = characterUp();
    QueryFilter filter;
    filter.hitTriggers = false;
    RaycastHit hit;
    if (_world->RaycastCollider(collider, point + nudge + up * 0.05f, -up, 0.1f, filter, hit)) return hit.normal;
    return fallback;
}

/// Stable if the contact's normal is; else, at an edge, if the face under the capsule is and the
/// edge is close enough to the capsule's axis. The rounded contact at an edge says nothing.
HitStabilityReport KinematicCharacterMotor::EvaluateHit(Collider& collider, const Vector3& normal, const Vector3& point,
                                                        const Vector3& atPosition) {
    HitStabilityReport report;
    report.innerNormal = report.outerNormal = normal;
    const Vector3 lateral = ProjectOnPlane(point - atPosition, characterUp());
    const Vector3 outwards = Normalize(lateral);
    report.isStable = IsStableNormal(normal);
    // A contact straight along the up axis can only be a face, and one square to it is a wall
    // face or a vertical edge: either way there is no top face to look for.
    const float rise = Dot(normal, characterUp());
    const bool face = rise > 0.9998f || std::abs(rise) < 0.02f;
    if (outwards != Vector3(0.0f) && !face) {
        // Inner: the face beyond the hit, seen from the axis; outer: the one back towards it.
        report.innerNormal = FaceNormal(collider, point, outwards * kFaceProbe, normal);
        report.outerNormal = FaceNormal(collider, point, -outwards * kFaceProbe, normal);
        report.ledgeDetected = Angle(report.innerNormal, report.outerNormal) > 1.0f;
        if (!report.isStable && IsStableNormal(report.innerNormal) && Magnitude(lateral) <= _maxStableDistanceFromLedge)
            report.isStable = true;
    }
    if (report.isStable && !IsStableNormal(report.innerNormal)) report.innerNormal = normal;
    if (_controller) _controller->ProcessHitStability(collider, normal, point, atPosition, _transientRotation, report);
    return report;
}

void KinematicCharacterMotor::Move(const Vector3& displacement) {
    Vector3 position = _transientPosition;
    Vector3 remaining = displacement;
    std::array<Vector3, 3> planes{};
    int planeCount = 0;
    _steppedThisMove = false;
    for (int iteration = 0; iteration < kMaxSlideIterations; ++iteration) {
        const float length = Magnitude(remaining);
        if (length < kMinSweep) break;
        const Vector3 direction = remaining / length;
        RaycastHit hit;
        if (!Sweep(position, direction, length + kGap, hit)) {
            position += remaining;
            break;
        }
        // Stop short by the gap measured along the normal, not along the sweep.
        const float approach = std::max(-Dot(direction, hit.normal), 0.05f);
        const float travel = Clamp(hit.distance - kGap / approach, 0.0f, length);
        position += direction * travel;
        remaining = direction * (length - travel);
        if (hit.distance - kGap / approach >= length) break;  // reached the end before the gap
        HitStabilityReport report = EvaluateHit(*hit.collider, hit.normal, hit.point, position);
        if (_controller) _controller->OnMovementHit(*hit.collider, hit.normal, hit.point, report);
        RememberHit(*hit.collider, hit.point, hit.normal);
        if (!report.isStable && _grounding.isStableOnGround && !_steppedThisMove &&
            TryStepUp(position, remaining, hit.point))
            continue;
        Slide(remaining, Obstruction(hit.normal, report.isStable), planes, planeCount, report.isStable);
    }
    _transientPosition = position;
}

/// What a hit stops: on the ground, steep slopes and walls stop only horizontal movement, so
/// that the capsule neither climbs them nor is pressed into the floor.
Vector3 KinematicCharacterMotor::Obstruction(const Vector3& normal, bool stable) const {
    if (stable || !_grounding.isStableOnGround) return normal;
    const Vector3 flat = Normalize(ProjectOnPlane(normal, characterUp()));
    return flat == Vector3(0.0f) ? normal : flat;
}

void KinematicCharacterMotor::Slide(Vector3& remaining, const Vector3& obstruction, std::array<Vector3, 3>& planes,
                                    int& planeCount, bool stable) {
    const auto clip = [](Vector3& v, const Vector3& n) {
        const float into = Dot(v, n);
        if (into < 0.0f) v -= n * into;
    };
    if (stable && _grounding.isStableOnGround) {
        // Up and down slopes at the same speed.
        remaining = GetDirectionTangentToSurface(remaining, obstruction) * Magnitude(remaining);
        _velocity = GetDirectionTangentToSurface(_velocity, obstruction) * Magnitude(_velocity);
        return;
    }
    if (planeCount == static_cast<int>(planes.size())) {
        remaining = Vector3(0.0f);
        _velocity = Vector3(0.0f);
        return;
    }
    clip(remaining, obstruction);
    clip(_velocity, obstruction);
    // The same plane met again (a sweep that grazes it) adds no crease.
    for (int i = 0; i < planeCount; ++i)
        if (Dot(planes[static_cast<std::size_t>(i)], obstruction) > 0.999f) return;
    planes[static_cast<std::size_t>(planeCount++)] = obstruction;
    for (int i = 0; i < planeCount - 1; ++i) {
        const Vector3& other = planes[static_cast<std::size_t>(i)];
        if (Dot(remaining, other) >= -1e-6f) continue;
        // Into an earlier plane again: follow the crease between the two.
        const Vector3 crease = Normalize(Cross(other, obstruction));
        if (crease == Vector3(0.0f)) continue;
        remaining = crease * Dot(remaining, crease);
        _velocity = crease * Dot(_velocity, crease);
    }
}

/// Up by the step height, forward by what is left of the move, then down onto stable ground.
/// A step never adds distance: a wall too high to step over leaves the move as it was.
bool KinematicCharacterMotor::TryStepUp(Vector3& position, Vector3& remaining, const Vector3& hitPoint) {
    const Vector3 up = characterUp();
    if (Dot(hitPoint - position, up) > _maxStepHeight + kGap) return false;
    const Vector3 horizontal = ProjectOnPlane(remaining, up);
    const float forward = Magnitude(horizontal);
    if (forward < kMinSweep) return false;
    const Vector3 ahead = horizontal / forward;
    RaycastHit hit;
    float rise = _maxStepHeight + kGap;
    if (Sweep(position, up, rise + kGap, hit)) rise = std::max(hit.distance - kGap, 0.0f);
    if (rise < kGap) return false;
    Vector3 raised = position + up * rise;
    if (Sweep(raised, ahead, forward + kGap, hit)) return false;
    raised += horizontal;
    if (!Sweep(raised, -up, rise + kGap, hit)) return false;
    const float climbed = rise - (hit.distance - kGap);
    if (climbed < kGap * 0.5f) return false;
    HitStabilityReport report = EvaluateHit(*hit.collider, hit.normal, hit.point, raised);
    if (!report.isStable) return false;
    report.validStepDetected = true;
    position = raised - up * (hit.distance - kGap);
    remaining -= horizontal;
    _steppedThisMove = true;
    return true;
}

}  // namespace engine
