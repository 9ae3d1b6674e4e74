#include <cmath>

#include "engine/motor/KinematicCharacterMotor.h"
#include "game/character/CharacterKC.h"

// The Default state's rules: facing, running, air steering, the jump and the jetpack.

namespace Game {

using engine::Quaternion;
using engine::Vector3;

namespace {

/// The share of the way to a target that exponential smoothing covers in one step.
float Approach(float sharpness, float dt) { return 1.0f - std::exp(-sharpness * dt); }

}  // namespace

void CharacterKC::RotateDefault(Quaternion& rotation, float dt) {
    const engine::KinematicCharacterMotor& m = *_motor;
    if (_lookInputVector != Vector3(0.0f) && _orientationSharpness > 0.0f) {
        // Turned about the avatar's own up axis, so that an about-face on a sideways up (the
        // planet) never tips the figure over through its head.
        const Vector3 up = m.characterUp();
        const Vector3 forward = m.characterForward();
        const Vector3 look = engine::ProjectOnPlane(_lookInputVector, up);
        if (engine::SqrMagnitude(look) > 1e-8f) {
            const float degrees = engine::SignedAngle(forward, look, up) * Approach(_orientationSharpness, dt);
            rotation = engine::LookRotation(engine::AngleAxis(degrees, up) * forward, up);
        }
    }
    AlignUpAxis(rotation, dt);
}

void CharacterKC::AlignUpAxis(Quaternion& rotation, float dt) {
    engine::KinematicCharacterMotor& m = *_motor;
    const Vector3 currentUp = rotation * Vector3(0, 1, 0);
    const float t = Approach(_orientationBonusSharpness, dt);
    const bool onGround = m.groundingStatus().isStableOnGround;
    if (_orientationBonusMethod == OrientationBonusMethod::TowardsGroundSlopeAndGravity && onGround) {
        // Tilt about the bottom sphere's centre, so the feet stay on the slope.
        const float radius = m.capsuleRadius();
        const Vector3 bottom = m.transientPosition() + currentUp * radius;
        const Vector3 smoothed = engine::Slerp(m.characterUp(), m.groundingStatus().groundNormal, t);
        rotation = engine::FromToRotation(currentUp, smoothed) * rotation;
        m.SetTransientPosition(bottom + (rotation * Vector3(0, -1, 0)) * radius);
        return;
    }
    const Vector3 target =
        _orientationBonusMethod == OrientationBonusMethod::None ? Vector3(0, 1, 0) : engine::Normalize(-_gravity);
    if (target == Vector3(0.0f)) return;  // no gravity, no preferred up
    rotation = engine::FromToRotation(currentUp, engine::Slerp(currentUp, target, t)) * rotation;
}

void CharacterKC::VelocityOnGround(Vector3& v, float dt) {
    const engine::KinematicCharacterMotor& m = *_motor;
    const Vector3 normal = m.groundingStatus().groundNormal;
    v = m.GetDirectionTangentToSurface(v, normal) * engine::Magnitude(v);
    const Vector3 inputRight = engine::Cross(_moveInputVector, m.characterUp());
    const Vector3 along = engine::Normalize(engine::Cross(normal, inputRight)) * engine::Magnitude(_moveInputVector);
    const Vector3 target = along * _stableMoveSpeedMax;
    v += (target - v) * engine::Clamp01(Approach(_stableMoveSharpness, dt));
}

void CharacterKC::VelocityInAir(Vector3& v, float dt) {
    const engine::KinematicCharacterMotor& m = *_motor;
    const Vector3 up = m.characterUp();
    if (engine::SqrMagnitude(_moveInputVector) > 0.0f) {
        Vector3 added = _moveInputVector * _airAccelerationSpeed * dt;
        const Vector3 planar = engine::ProjectOnPlane(v, up);
        // Steering caps the planar speed even when a push took it past the cap.
        added = engine::ClampMagnitude(planar + added, _airMoveSpeedMax) - planar;
        const engine::GroundingReport& ground = m.groundingStatus();
        if (ground.foundAnyGround && engine::Dot(v + added, added) > 0.0f) {
            // No climbing a steep slope by steering into it.
            const Vector3 obstruction = engine::Normalize(engine::Cross(engine::Cross(up, ground.groundNormal), up));
            added = engine::ProjectOnPlane(added, obstruction);
        }
        v += added;
    }
    v += _gravity * dt;
    v *= 1.0f / (1.0f + _airDrag * dt);
}

void CharacterKC::TryJump(Vector3& v, float dt) {
    _jumpedThisFrame = false;
    _jumpTimeSinceRequested += dt;
    if (!_jumpRequested || _jumpConsumed) return;
    if (!OnJumpableGround() && _timeSinceLastAbleToJump > _jumpPostGroundingGraceTime) return;
    engine::KinematicCharacterMotor& m = *_motor;
    const engine::GroundingReport& ground = m.groundingStatus();
    const Vector3 up = m.characterUp();
    const Vector3 direction = ground.foundAnyGround && !ground.isStableOnGround ? ground.groundNormal : up;
    m.ForceUnground(0.1f);
    // The vertical speed is replaced, so a jump from a falling edge still rises in full.
    v += direction * _jumpUpSpeed * _jumpUpSpeedMultiple - engine::Project(v, up);
    v += _moveInputVector * _jumpScalableForwardSpeed;
    _jumpRequested = false;
    _jumpConsumed = true;
    _jumpedThisFrame = true;
    ++_jumpCount;
    PlayJumpSound();
}

void CharacterKC::RunJetpack(Vector3& v, float dt) {
    engine::KinematicCharacterMotor& m = *_motor;
    const bool onGround = m.groundingStatus().isStableOnGround;
    const Vector3 up = m.characterUp();
    if (_jetPackEnable && _jetPackFuel > 0.0f) {
        if (onGround) v += up * _jumpUpSpeed * _jetpackJumpMagnitude - engine::Project(v, up);
        m.ForceUnground(0.1f);
        _jetPackRefueling = false;
        // Pulls the vertical speed towards the power at a rate of one per second: against
        // gravity 30 this hovers.
        v += (up * _jetpackPower - engine::Project(v, up)) * dt;
        _jetPackFuel -= dt / _jetpackDuration;  // the last burn may end just below empty
    } else if (_jetPackRefueling) {
        _jetPackFuel = engine::Clamp01(_jetPackFuel + dt / _jetpackRefuelDuration);
    } else if (onGround) {
        _jetPackRefueling = true;
    }
}

}  // namespace Game
