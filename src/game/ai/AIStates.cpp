/*
 * Two states that steer a runner through its AI each update: both check for a jump first, then
 * move, and report the end through eventComplete. The idle state takes its ending rule from
 * SetTimeOut or SetTargetDistance, and its start resets only the clock, so the rule carries over
 * into later runs.
 */
#include "game/ai/AIStates.h"

#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/motor/KinematicCharacterMotor.h"
#include "engine/physics/Collider.h"
#include "game/ai/AI.h"
#include "game/ai/AIAvoidance.h"
#include "game/character/Character.h"

namespace Game {

namespace {

bool OnStableGround(const AI& ai) { return ai.motor().groundingStatus().isStableOnGround; }

}  // namespace

void AIStateIdle::SetTimeOut(float timeOut) {
    _timeOut = timeOut;
    _target = nullptr;
    _targetDistance = 0.0f;
}

void AIStateIdle::SetTargetDistance(engine::Transform* target, float distance) {
    // The ten seconds are a fallback, so a target that never comes near can't hold the runner for
    // good.
    _timeOut = 10.0f;
    _target = target;
    _targetDistance = distance;
}

void AIStateIdle::OnUpdate() {
    _ai->JumpIfNecessery();
    _ai->MoveToGoal();
    _time += engine::GetTime().deltaTime();
    if (_time >= _timeOut) Complete();
    if (_target && engine::Distance(_ai->character().transform().position(), _target->position()) < _targetDistance)
        Complete();
}

// A call in mid-air raises nothing, but _time stays past _timeOut, so the next update tries again.
void AIStateIdle::Complete() {
    // Landing first: a runner that moves on in mid-air misjudges its next jump.
    if (OnStableGround(*_ai)) eventComplete.Raise();
}

void AIStateChase::OnStart() {
    _timeOut = kTimeOut;
    _evading = false;
}

void AIStateChase::OnUpdate() {
    _ai->JumpIfNecessery();
    // Sidesteps spend the same five seconds; evading doesn't restart the clock.
    _timeOut -= engine::GetTime().deltaTime();
    if (_timeOut <= 0.0f) {
        eventComplete.Raise();
        return;
    }
    if (!_evading) {
        if (engine::Collider* blocker = _ai->avoidance().GetCharacterAhead()) {
            _evading = true;
            const engine::Vector3 at = blocker->transform().position();
            // Turning the goal direction by -180 degrees, give or take 90, picks a point on the
            // blocker's side away from the goal.
            const float angle = engine::GetRandom().Range(-270.0f, -90.0f);
            const engine::Vector3 towardsGoal = engine::Normalize(_ai->positionGoal() - at);
            _evadePosition = at + engine::AngleAxis(angle, _ai->motor().characterUp()) * towardsGoal * kEvadeDistance;
        }
    }
    if (!_evading) {
        if (_ai->MoveToGoal()) eventComplete.Raise();
        return;
    }
    if (_ai->MoveTo(_evadePosition)) _evading = false;
}

}  // namespace Game
