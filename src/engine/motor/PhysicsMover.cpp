#include "engine/motor/PhysicsMover.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/motor/MotorSystem.h"
#include "engine/physics/RenderPose.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void PhysicsMover::Awake() {
    Rigidbody* body = gameObject().Get<Rigidbody>();
    if (!body) body = &gameObject().Add<Rigidbody>({._isKinematic = true});
    body->SetKinematic(true);
    _body = Ref<Rigidbody>(body);
    _initialPosition = _transientPosition = transform().position();
    _initialRotation = _transientRotation = transform().rotation();
}

void PhysicsMover::OnEnable() {
    _initialPosition = _transientPosition = transform().position();
    _initialRotation = _transientRotation = transform().rotation();
    AppStore<MotorSystem>().Add(*this);
}

void PhysicsMover::OnDisable() {
    AppStore<MotorSystem>().Remove(*this);
    AppStore<RenderPoses>().Forget(transform());
}

void PhysicsMover::Simulate(float dt, std::uint64_t step) {
    _initialPosition = transform().position();
    _initialRotation = transform().rotation();
    Vector3 goalPosition = _initialPosition;
    Quaternion goalRotation = _initialRotation;
    if (_controller) _controller->UpdateMovement(goalPosition, goalRotation, dt);
    _transientPosition = goalPosition;
    _transientRotation = glm::normalize(goalRotation);
    transform().SetPositionAndRotation(_transientPosition, _transientRotation);
    _velocity = dt > 0 ? (_transientPosition - _initialPosition) / dt : Vector3(0.0f);
    const Quaternion delta = deltaRotation();
    const float angle = 2.0f * std::acos(Clamp(delta.w, -1.0f, 1.0f));
    const Vector3 axis = Normalize(Vector3(delta.x, delta.y, delta.z));
    _angularVelocity = dt > 0 ? axis * (angle > kPi ? angle - 2 * kPi : angle) / dt : Vector3(0.0f);
    if (Rigidbody* body = _body.Get()) body->SetVelocity(_velocity);
    _movedStep = step;
    AppStore<RenderPoses>().Record(transform(), {_initialPosition, _initialRotation},
                                   {_transientPosition, _transientRotation});
}

Quaternion PhysicsMover::deltaRotation() const { return _transientRotation * Inverse(_initialRotation); }

Vector3 PhysicsMover::CarryPoint(const Vector3& point) const {
    return _transientPosition + deltaRotation() * (point - _initialPosition);
}

Vector3 PhysicsMover::VelocityAt(const Vector3& point) const {
    return _velocity + Cross(_angularVelocity, point - _transientPosition);
}

void PhysicsMover::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    _initialPosition = _transientPosition = position;
    _initialRotation = _transientRotation = rotation;
    transform().SetPositionAndRotation(position, rotation);
    AppStore<RenderPoses>().Teleport(transform(), {position, rotation});
}

}  // namespace engine
