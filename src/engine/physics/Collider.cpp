/*
 * Ties a collider's life to the physics world: enabling registers it, disabling unregisters it,
 * and changes mark its shape for rebuilding. The entry pointer tells whether it is registered.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::~Collider() {
    // Destroyed without being disabled (the application is going away): forget quietly.
    if (entry && Application::HasCurrent()) AppStore<PhysicsWorld>().Unregister(*this);
}

void Collider::OnEnable() { AppStore<PhysicsWorld>().Register(*this); }

void Collider::OnDisable() { AppStore<PhysicsWorld>().Unregister(*this); }

void Collider::SetTrigger(bool trigger) {
    // An unchanged flag costs no rebuild.
    if (_isTrigger == trigger) return;
    _isTrigger = trigger;
    ShapeChanged();
}

void Collider::SetCenter(const Vector3& center) {
    _center = center;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    // Without an entry there is no shape to mark, so only the field changes.
    if (entry) AppStore<PhysicsWorld>().MarkShapeDirty(*this);
}

Bounds Collider::bounds() const {
    // Unregistered, the box shrinks to a point at the shape's world centre.
    if (!entry) return Bounds{transform().TransformPoint(_center), Vector3(0.0f)};
    return AppStore<PhysicsWorld>().BoundsOf(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    for (const Transform* t = &transform(); t != nullptr; t = t->parent()) {
        // The nearest body decides: a disabled one ends the search with null, even if an ancestor
        // has an active one.
        if (auto* body = t->gameObject().Get<Rigidbody>()) return body->isActiveAndEnabled() ? body : nullptr;
    }
    return nullptr;
}

}  // namespace engine
