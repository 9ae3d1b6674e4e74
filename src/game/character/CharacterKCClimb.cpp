#include <cfloat>
#include <cmath>

#include "engine/motor/KinematicCharacterMotor.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/character/CharacterKC.h"
#include "game/character/Ladder.h"
#include "game/data/FactoryConfig.h"

// The Climbing state: grabbing a ladder, moving up and down it, getting off at the top, the
// foot or by a jump.

namespace Game {

using engine::Quaternion;
using engine::Vector3;

namespace {

/// `from` turned towards `to` by at most `maxRadians`, keeping its length.
Vector3 TurnTowards(const Vector3& from, const Vector3& to, float maxRadians) {
    const float angle = engine::Angle(from, to) * engine::kDeg2Rad;
    if (angle <= maxRadians || angle <= 0.0f) return engine::Normalize(to) * engine::Magnitude(from);
    return engine::Slerp(from, engine::Normalize(to) * engine::Magnitude(from), maxRadians / angle);
}

}  // namespace

void CharacterKC::DetectLadder() {
    const engine::KinematicCharacterMotor& m = *_motor;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(m.transientPosition(), m.characterForward(), hit, m.capsuleRadius() + 0.1f,
                                  FactoryConfig::layerMaskLadder()))
        return;
    _ladder = hit.collider->gameObject().Get<Ladder>();
    Ladder* ladder = _ladder.Get();
    if (!ladder) return;
    _ladderClimbDirection = Vector3(-hit.normal.x, 0.0f, -hit.normal.z);
    _ladderClimbLocalPoint = ladder->transform().InverseTransformPoint(hit.point + hit.normal * _ladderClimbPadding);
    // Only walking into the face grabs: standing in front of it or backing away does not.
    if (engine::Magnitude(_moveInputVector) <= FLT_EPSILON) return;
    if (engine::Angle(_moveInputVector, _ladderClimbDirection) >= 90.0f) return;
    _stateMachine.ChangeState(State::Climbing);
    _stateClimb = StateClimb::Enter;
}

void CharacterKC::ClimbProgress() {
    Ladder* ladder = _ladder.Get();
    if (!ladder) {
        // The ladder went away under the climber.
        _stateMachine.ChangeState(State::Default);
        return;
    }
    if (_stateClimb != StateClimb::Middle) return;
    const float y = ladder->transform().InverseTransformPoint(_motor->transientPosition()).y;
    AnimatorSetClimbY(y);
    if (y <= 0.0f) {
        _stateMachine.ChangeState(State::Default);
    } else if (y > ladder->height()) {
        _stateClimb = StateClimb::Exit;
        AnimatorSetJumping(false);
        AnimatorSetClimbing(false);
    }
}

void CharacterKC::RotateClimbing(Quaternion& rotation, float dt) {
    Vector3 forward = TurnTowards(_motor->characterForward(), _ladderClimbDirection, 10.0f * dt);
    forward.y = 0.0f;
    rotation = engine::LookRotation(forward, Vector3(0, 1, 0));
}

void CharacterKC::VelocityClimbing(Vector3& v, float dt) {
    v = Vector3(0.0f);
    Ladder* ladder = _ladder.Get();
    if (!ladder) return;
    if (_jumpRequested) {
        // Off the face, without the jump sound and without spending the jump.
        _jumpRequested = false;
        v = -ladder->transform().forward() * _stableMoveSpeedMax;
        AnimatorSetJumping(true);
        _stateMachine.ChangeState(State::Default);
        return;
    }
    const engine::Transform& frame = ladder->transform();
    const Vector3 position = _motor->transientPosition();
    switch (_stateClimb) {
        case StateClimb::Enter: {
            Vector3 target = frame.TransformPoint(_ladderClimbLocalPoint);
            const float foot = frame.position().y;
            target.y = engine::Clamp(position.y, foot, foot + ladder->height());
            MoveTowardsOnLadder(target, _ladderEnterSpeed * dt, 0.01f, StateClimb::Middle, false);
            break;
        }
        case StateClimb::Middle: {
            const float forward = (engine::Inverse(_motor->transientRotation()) * _moveInputVector).z;
            const float share = engine::Clamp01(1.0f - std::exp(-_stableMoveSharpness * dt));
            v = Vector3(0.0f, forward * _ladderClimbSpeed, 0.0f) * share;
            break;
        }
        case StateClimb::Exit: {
            _ladderClimbLocalPoint.y = ladder->height();
            const Vector3 target =
                frame.TransformPoint(_ladderClimbLocalPoint) + _ladderClimbDirection * (_ladderClimbPadding + 0.1f);
            MoveTowardsOnLadder(target, _ladderExitSpeed * dt, 0.1f, StateClimb::Exit, true);
            break;
        }
    }
}

/// Closes a share of the gap to `target` in the next step; within `doneWithin` metres the climb
/// moves on to `next`, or ends when `leave`.
void CharacterKC::MoveTowardsOnLadder(const Vector3& target, float share, float doneWithin, StateClimb next,
                                      bool leave) {
    const Vector3 position = _motor->transientPosition();
    _motor->MoveCharacter(position + (target - position) * engine::Clamp01(share));
    if (engine::Distance(position, target) > doneWithin) return;
    if (leave) {
        _stateMachine.ChangeState(State::Default);
    } else {
        _stateClimb = next;
    }
}

}  // namespace Game
