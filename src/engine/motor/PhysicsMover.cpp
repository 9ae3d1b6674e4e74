/*
 * Moves a kinematic platform to the pose its controller asks for and keeps the start and end poses
 * of that motion. CarryPoint, VelocityAt and deltaRotation answer from this pair, so every jump
 * sets both poses alike to show no motion. Rest and Simulate share the owed time: the first adds
 * to it, the second spends it before its own step.
 */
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
    // The object may have been moved while disabled; equal start and end poses keep that from
    // looking like travel.
    _initialPosition = _transientPosition = transform().position();
    _initialRotation = _transientRotation = transform().rotation();
    AppStore<MotorSystem>().Add(*this);
}

void PhysicsMover::OnDisable() {
    AppStore<MotorSystem>().Remove(*this);
    AppStore<RenderPoses>().Forget(transform());
}

void PhysicsMover::Rest(float dt) {
    // True on the first rested step, since Simulate resets the sum to exactly zero; later rests
    // only add time.
    if (_owed == 0.0) {
        // Drawn standing where it stopped, and standing still to whoever asks its speed.
        _initialPosition = _transientPosition = transform().position();
        _initialRotation = _transientRotation = transform().rotation();
        _velocity = _angularVelocity = Vector3(0.0f);
        if (Rigidbody* body = _body.Get()) body->SetVelocity(_velocity);
        AppStore<RenderPoses>().Teleport(transform(), {_transientPosition, _transientRotation});
    }
    _owed += dt;
}

void PhysicsMover::Simulate(float dt, std::uint64_t step) {
    if (_owed > 0.0) {
        Vector3 position = transform().position();
        Quaternion rotation = transform().rotation();
        // One call covers the whole rest: 500 steps of 0.02 s arrive as a single 10 s. The jump
        // below then makes the caught-up pose the start of the ordinary step.
        if (_controller) _controller->UpdateMovement(position, rotation, static_cast<float>(_owed));
        _owed = 0.0;
        SetPositionAndRotation(position, glm::normalize(rotation));
    }
    _initialPosition = transform().position();
    _initialRotation = transform().rotation();
    Vector3 goalPosition = _initialPosition;
    Quaternion goalRotation = _initialRotation;
    // The goals go in holding the current pose, so a controller may change just one of them, and
    // having none leaves the mover still.
    if (_controller) _controller->UpdateMovement(goalPosition, goalRotation, dt);
    _transientPosition = goalPosition;
    _transientRotation = glm::normalize(goalRotation);
    transform().SetPositionAndRotation(_transientPosition, _transientRotation);
    _velocity = dt > 0 ? (_transientPosition - _initialPosition) / dt : Vector3(0.0f);
    const Quaternion delta = deltaRotation();
    // The w of a unit quaternion is the cosine of half the angle. Rounding can push it just past
    // 1, where acos would give NaN.
    const float angle = 2.0f * std::acos(Clamp(delta.w, -1.0f, 1.0f));
    const Vector3 axis = Normalize(Vector3(delta.x, delta.y, delta.z));
    // Beyond half a turn the shorter way round is meant: 350 degrees becomes -10 about the same
    // axis.
    _angularVelocity = dt > 0 ? axis * (angle > kPi ? angle - 2 * kPi : angle) / dt : Vector3(0.0f);
    if (Rigidbody* body = _body.Get()) body->SetVelocity(_velocity);
    _movedStep = step;
    AppStore<RenderPoses>().Record(transform(), {_initialPosition, _initialRotation},
                                   {_transientPosition, _transientRotation});
}

Quaternion PhysicsMover::deltaRotation() const { return _transientRotation * Inverse(_initialRotation); }

Vector3 PhysicsMover::CarryPoint(const Vector3& point) const {
    // The offset from the old position is turned, then added to the new one. For a mover going
    // from the origin to (2,0,0) while turning 90 degrees about y, the point (1,0,0) ends at
    // (2,0,-1).
    return _transientPosition + deltaRotation() * (point - _initialPosition);
}

Vector3 PhysicsMover::VelocityAt(const Vector3& point) const {
    // Turning adds speed with distance: at 2 rad/s, a point 3 m from the axis gains 6 m/s.
    return _velocity + Cross(_angularVelocity, point - _transientPosition);
}

void PhysicsMover::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    _initialPosition = _transientPosition = position;
    _initialRotation = _transientRotation = rotation;
    transform().SetPositionAndRotation(position, rotation);
    AppStore<RenderPoses>().Teleport(transform(), {position, rotation});
}

}  // namespace engine
