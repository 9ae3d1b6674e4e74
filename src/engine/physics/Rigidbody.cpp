/*
 * Passes velocity, force and turn requests on to the Bullet body that `PhysicsWorld` keeps behind
 * `entry`. Enabling registers the component and disabling unregisters it, while changes to the
 * kinematic state, constraints or character flag mark the body dirty. Velocity getters go through
 * `BodyOf`, which yields null while the body is dirty; setters and forces go through `EnsureBody`,
 * which syncs the world first. Forces and torques on a kinematic or unregistered body do nothing.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Entries.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

btVector3 Bt(const Vector3& v) { return {v.x, v.y, v.z}; }
Vector3 Glm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

}  // namespace

Rigidbody::~Rigidbody() {
    // The world lives in the application's store, so it is reached only while an application is
    // current. A null `entry` means there is nothing to unregister.
    if (entry && Application::HasCurrent()) AppStore<PhysicsWorld>().Unregister(*this);
}

void Rigidbody::OnEnable() { AppStore<PhysicsWorld>().Register(*this); }

void Rigidbody::OnDisable() { AppStore<PhysicsWorld>().Unregister(*this); }

/// The Bullet body, when registered and dynamic; code paths for kinematic bodies do without it.
static btRigidBody* BodyOf(const Rigidbody& body) {
    // A dirty proxy counts as no body, so getters never read an object that is waiting for its
    // rebuild.
    if (!body.entry || !body.entry->proxy || body.entry->proxy->dirty) return nullptr;
    return btRigidBody::upcast(body.entry->proxy->object);
}

static void Rebuild(Rigidbody& body) { AppStore<PhysicsWorld>().MarkBodyDirty(body); }

void Rigidbody::SetKinematic(bool kinematic) {
    if (_isKinematic == kinematic) return;
    // A body let go starts at rest; the solver gives it speed from here on.
    _isKinematic = kinematic;
    Rebuild(*this);
}

void Rigidbody::SetConstraints(std::uint32_t constraints) {
    _constraints = constraints;
    Rebuild(*this);
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    // Only the three rotation bits change. With `kFreezePositionY` (4) set, freezing gives 4 | 112
    // = 116 and unfreezing returns to 4; unfreezing also clears a rotation axis that was frozen
    // singly.
    SetConstraints(freeze ? _constraints | kFreezeRotation
                          : _constraints & ~static_cast<std::uint32_t>(kFreezeRotation));
}

void Rigidbody::SetCharacterBody(bool character) {
    _characterBody = character;
    Rebuild(*this);
}

/// Bodies rebuilt since the last step get their velocity once they exist again.
static btRigidBody* EnsureBody(Rigidbody& body) {
    if (!body.entry) return nullptr;
    // The sync must come before `object` is read below, so that the pointer returned is the one in
    // place after it.
    if (body.entry->proxy->dirty) AppStore<PhysicsWorld>().SyncTransforms();
    return btRigidBody::upcast(body.entry->proxy->object);
}

Vector3 Rigidbody::velocity() const {
    const btRigidBody* rb = BodyOf(*this);
    // A kinematic body reports the value last given to `SetVelocity`, not a speed measured from
    // its movement.
    return rb && !_isKinematic ? Glm(rb->getLinearVelocity()) : _kinematicVelocity;
}

void Rigidbody::SetVelocity(const Vector3& v) {
    if (_isKinematic) {
        _kinematicVelocity = v;
        return;
    }
    if (btRigidBody* rb = EnsureBody(*this)) {
        rb->setLinearVelocity(Bt(v));
        // Bullet does not wake a sleeping body when its velocity is set, so without this the new
        // speed would have no effect until something else woke it.
        rb->activate(true);
    }
}

Vector3 Rigidbody::angularVelocity() const {
    const btRigidBody* rb = BodyOf(*this);
    return rb && !_isKinematic ? Glm(rb->getAngularVelocity()) : Vector3(0.0f);
}

Vector3 Rigidbody::position() const { return transform().position(); }

Quaternion Rigidbody::rotation() const { return transform().rotation(); }

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    btRigidBody* rb = _isKinematic ? nullptr : EnsureBody(*this);
    if (!rb) return;
    rb->activate(true);
    // Bullet divides by mass, so the modes that ignore mass multiply by it first: an acceleration
    // of 3 on a 2 kg body is applied as a force of 6. The floor keeps a zero mass from wiping out
    // the request.
    const float m = std::max(_mass, 1e-4f);
    switch (mode) {
        case ForceMode::Force:
            rb->applyCentralForce(Bt(force));
            break;
        case ForceMode::Acceleration:
            rb->applyCentralForce(Bt(force * m));
            break;
        case ForceMode::Impulse:
            // Impulses change the velocity at once, whereas the forces above add up until the step
            // integrates them.
            rb->applyCentralImpulse(Bt(force));
            break;
        case ForceMode::VelocityChange:
            rb->applyCentralImpulse(Bt(force * m));
            break;
    }
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    btRigidBody* rb = _isKinematic ? nullptr : EnsureBody(*this);
    if (!rb) return;
    rb->activate(true);
    // Acceleration and velocity change ignore the inertia: scale through the inverse inertia.
    const btVector3 t = Bt(torque);
    const btMatrix3x3& invInertia = rb->getInvInertiaTensorWorld();
    // Scales `v` so that the resulting angular acceleration is as long as `v` itself. With an
    // inverse inertia of 0.5 on every axis, a request of 4 responds with 2, so `s` is 2 and the
    // torque applied is 8. The torque keeps its direction, but under uneven inertia the response
    // may point elsewhere.
    auto unscaled = [&](const btVector3& v) {
        const btVector3 perUnit = invInertia * v;
        // A body that cannot turn about this axis has almost no response; zero torque is used
        // instead of dividing by nearly nothing.
        const float s = perUnit.length() > 1e-9f ? v.length() / perUnit.length() : 0.0f;
        return v * s;
    };
    switch (mode) {
        case ForceMode::Force:
            rb->applyTorque(t);
            break;
        case ForceMode::Acceleration:
            rb->applyTorque(unscaled(t));
            break;
        case ForceMode::Impulse:
            rb->applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            rb->applyTorqueImpulse(unscaled(t));
            break;
    }
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    btRigidBody* rb = _isKinematic ? nullptr : EnsureBody(*this);
    if (!rb) return;
    rb->activate(true);
    // Bullet wants the point relative to the centre of mass, in world axes. A zero offset gives a
    // pure push without spin.
    const btVector3 offset = Bt(position) - rb->getCenterOfMassPosition();
    const float m = std::max(_mass, 1e-4f);
    switch (mode) {
        case ForceMode::Force:
            rb->applyForce(Bt(force), offset);
            break;
        case ForceMode::Acceleration:
            rb->applyForce(Bt(force * m), offset);
            break;
        case ForceMode::Impulse:
            rb->applyImpulse(Bt(force), offset);
            break;
        case ForceMode::VelocityChange:
            // The mass factor cancels for the linear part only; the spin this causes still depends
            // on the body's inertia.
            rb->applyImpulse(Bt(force * m), offset);
            break;
    }
}

void Rigidbody::AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    btRigidBody* rb = _isKinematic ? nullptr : EnsureBody(*this);
    if (!rb) return;
    btVector3 lo, hi;
    // Distance and contact point come from the world-aligned box around the body, not from its
    // exact shape.
    rb->getAabb(lo, hi);
    const Bounds box = Bounds::FromMinMax(Glm(lo), Glm(hi));
    // The lowered centre affects only the direction of the push; distance and falloff use the
    // original `position`.
    const Vector3 centre = position - Vector3(0, upwardsModifier, 0);
    const Vector3 nearest = box.ClosestPoint(position);
    const float distance = Distance(nearest, position);
    if (radius > 0.0f && distance > radius) return;
    // At distance 4 with radius 10 the push keeps 0.6 of `force`. A radius of zero or less means
    // no cut-off and no fading.
    const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
    Vector3 direction = Normalize(box.center - centre);
    // A blast centred exactly on the box has no direction of its own, so it pushes straight up.
    if (direction == Vector3(0.0f)) direction = Vector3(0, 1, 0);
    AddForceAtPosition(direction * force * falloff, nearest, mode);
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    // Without an entry there is no step to carry the turn out, so the transform is set
    // immediately.
    if (!entry) {
        transform().SetRotation(rotation);
        return;
    }
    // There is one slot, so a second call before the turn is taken up replaces the first.
    entry->rotateQueued = true;
    entry->moveRotation = rotation;
}

}  // namespace engine
