#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/physics/Physics.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

/// Which colliders a query or a sweep considers.
struct QueryFilter {
    int layerMask = kAllLayers;
    bool hitTriggers = true;
    const Rigidbody* ignoreBody = nullptr;  // the caller's own body
    /// Extra test per candidate; null accepts all.
    bool (*accept)(void* context, const Collider& collider) = nullptr;
    void* context = nullptr;
};

/// A capsule given by the centres of its end spheres, for sweeps and overlaps.
struct CapsuleShape {
    Vector3 bottom{0.0f};
    Vector3 top{0.0f};
    float radius = 0.5f;
};

/// How far a shape overlaps one collider, and which way it leaves fastest.
struct Penetration {
    Collider* collider = nullptr;
    Vector3 direction{0.0f};  // unit, pointing out of the collider
    float depth = 0.0f;       // metres
    Vector3 point{0.0f};
};

/// One application's physics: the Bullet world behind the colliders and bodies, the collision
/// matrix, the queries, and the step that runs at Stage::PhysicsStep once per step due, in this
/// order: steppers (movers, then motors), rigid bodies, contacts. Lives in the application's store.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);

    /// Runs before the bodies in every step, in the order joined; the motor system joins here.
    void AddStepper(std::function<void(float dt)> fn);
    /// One step of `dt` seconds; the stage calls it, tests and benchmarks may too.
    void Step(float dt);

    // Queries (what `Physics` forwards to). All bring moved colliders up to date first.
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, const QueryFilter& filter,
                 RaycastHit& hit);
    /// `Raycast` that lets only `collider` through (the filter's own `accept` is not used), answered
    /// without walking the broadphase: the motor probes the faces beside its contacts many times a step.
    bool RaycastCollider(const Collider& collider, const Vector3& origin, const Vector3& direction, float maxDistance,
                         const QueryFilter& filter, RaycastHit& hit);
    bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                    const QueryFilter& filter, RaycastHit& hit);
    bool CapsuleCast(const CapsuleShape& capsule, const Vector3& direction, float maxDistance,
                     const QueryFilter& filter, RaycastHit& hit);
    void OverlapSphere(const Vector3& position, float radius, const QueryFilter& filter, std::vector<Collider*>& out);
    /// Solid colliders that a capsule overlaps (deeper than `tolerance`), for pushing it out.
    int CapsulePenetrations(const CapsuleShape& capsule, float tolerance, const QueryFilter& filter, Penetration* out,
                            int capacity);
    /// Like `CapsuleCast`, but a collider touched at the start counts as a hit at distance 0:
    /// the motor keeps its own gap and must not walk into what it already touches.
    bool SweepCapsule(const CapsuleShape& capsule, const Vector3& direction, float distance, const QueryFilter& filter,
                      RaycastHit& hit);

    /// A kinematic body's own contact (the motor's ground and movement hits): reported as a solid
    /// contact began, once, until a step passes without it.
    void ReportKinematicContact(Collider& self, Collider& other, const Vector3& point, const Vector3& normal,
                                const Vector3& relativeVelocity);

    void IgnoreLayerCollision(int a, int b, bool ignore);
    [[nodiscard]] Vector3 gravity() const noexcept { return _gravity; }
    void SetGravity(const Vector3& gravity);

    /// Brings colliders whose transforms moved up to date (bounds, poses); queries do it too.
    void SyncTransforms();
    /// Rebuilds shapes whose size changed before the next query or step.
    void MarkShapeDirty(Collider& collider);
    /// The body's settings changed: its Bullet object is rebuilt before the next use.
    void MarkBodyDirty(Rigidbody& body);

    [[nodiscard]] Bounds BoundsOf(const Collider& collider) const;
    [[nodiscard]] std::size_t colliderCount() const noexcept;

    struct Impl;

private:
    void ApplyQueuedMoves();
    void SimulateBodies(float dt);
    bool Sweep(const CapsuleShape& capsule, const Vector3& direction, float maxDistance, const QueryFilter& filter,
               const std::vector<const Collider*>* skip, RaycastHit& hit);
    int Overlap(const CapsuleShape& capsule, float tolerance, const QueryFilter& filter, Penetration* out,
                int capacity);

    std::unique_ptr<Impl> _impl;
    Vector3 _gravity{0.0f, -9.81f, 0.0f};
};

}  // namespace engine
