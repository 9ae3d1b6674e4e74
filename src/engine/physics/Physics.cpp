/*
 * Passes static physics calls on to the PhysicsWorld in the application's store, with layer mask
 * and trigger choice packed into a QueryFilter. No state is kept here.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

PhysicsWorld& WorldOf() { return AppStore<PhysicsWorld>(); }

// UseGlobal acts like Collide: only Ignore hides triggers.
QueryFilter FilterOf(int layerMask, QueryTriggerInteraction triggers) {
    QueryFilter filter;
    filter.layerMask = layerMask;
    filter.hitTriggers = triggers != QueryTriggerInteraction::Ignore;
    return filter;
}

}  // namespace

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }

// The world normalises the direction, so (0, 0, 5) with maxDistance 10 reaches 10 m, not 50. On a
// miss `hit` keeps its old values.
bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    return WorldOf().Raycast(origin, direction, maxDistance, FilterOf(layerMask, triggers), hit);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit ignored;
    return Raycast(origin, direction, ignored, maxDistance, layerMask, triggers);
}

// Swept as a zero-length capsule; `hit.distance` is how far the centre travelled.
bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    return WorldOf().SphereCast(origin, radius, direction, maxDistance, FilterOf(layerMask, triggers), hit);
}

// Returns at most 64 colliders, not sorted by distance.
std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    std::vector<Collider*> out;
    WorldOf().OverlapSphere(position, radius, FilterOf(layerMask, triggers), out);
    return out;
}

// Sets both directions, ignores layers outside 0 to 31, and marks every proxy for rebuild.
void Physics::IgnoreLayerCollision(int a, int b, bool ignore) { WorldOf().IgnoreLayerCollision(a, b, ignore); }

Vector3 Physics::gravity() { return WorldOf().gravity(); }

// Existing dynamic bodies change at once, except those with useGravity off.
void Physics::SetGravity(const Vector3& gravity) { WorldOf().SetGravity(gravity); }

}  // namespace engine
