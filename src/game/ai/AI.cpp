/*
 * Runs a computer-driven avatar through a Stop, Idle and Chase state machine. Each Update first
 * advances the current state and then hands the shared input record to the character controller.
 * MoveTo writes the direction into that record and JumpIfNecessery the jump flag. Other code sets
 * a goal through Chase or a wait through Idle, and hears of the end through the two complete
 * events.
 */
#include "game/ai/AI.h"

#include <stdexcept>
#include <vector>

#include "engine/core/Application.h"
#include "engine/motor/KinematicCharacterMotor.h"
#include "framework/extensions/ExtensionsList.h"
#include "game/ai/AIAvoidance.h"
#include "game/character/Character.h"
#include "game/character/CharacterKC.h"
#include "game/character/CharacterRenderer.h"
#include "game/skins/FactoryCharacter.h"

namespace Game {

AI::AI(Fields fields) : AIFields(fields) {}

AI::~AI() = default;

Character& AI::character() const { return *_character; }

engine::Transform& AI::characterFoward() const { return *_characterFoward; }

AIAvoidance& AI::avoidance() const { return *_avoidance; }

engine::KinematicCharacterMotor& AI::motor() const {
    engine::KinematicCharacterMotor* motor = _character->motor();
    if (motor == nullptr) throw std::logic_error("a runner's avatar has no motor");
    return *motor;
}

// A live transform wins, so a moving target is tracked. Once it is gone the goal falls back to the
// stored position, which is where the target stood when the chase began.
engine::Vector3 AI::positionGoal() const { return _targetTransform ? _targetTransform->position() : _targetPosition; }

void AI::Start() {
    _avoidance = gameObject().Get<AIAvoidance>();
    _inputAI = {};
    _character->eventDie.Add(*this, [this] { Stop(); });
    // Revived: idle with whatever was last set, which completes at once on ground if nothing was.
    _character->eventRevive.Add(*this, [this] { _stateMachine.ChangeState(State::Idle); });
    // A body of any skin of the catalogue, unless the spawner has already dressed this one.
    if (CharacterRenderer* renderer = _character->rendererComp(); renderer && renderer->skinConfig() == nullptr) {
        std::vector<CharacterSkinConfig*> skins = FactoryCharacter::Skins();
        if (!skins.empty()) (void)renderer->LoadSkin(LFramework::ExtensionsList::GetRandom(skins));
    }
    _stateMachine.AddState(State::Idle, _stateIdle);
    _stateMachine.AddState(State::Chase, _stateChase);
    _stateMachine.AddState(State::Stop);
    _stateIdle.eventComplete.Add(*this, [this] { eventIdleComplete.Raise(); });
    _stateChase.eventComplete.Add(*this, [this] { eventChaseComplete.Raise(); });
    // The states are registered before this first change to one of them. The runner then stays
    // stopped until Idle or Chase is called.
    _stateMachine.ChangeState(State::Stop);
}

void AI::Update() {
    _stateMachine.Update();
    if (CharacterKC* controller = _character->controller()) controller->SetInputs(_inputAI);
}

void AI::Stop() { _stateMachine.ChangeState(State::Stop); }

void AI::Idle() {
    _stateIdle.SetTimeOut(engine::GetRandom().Range(_idleDurationRange.x, _idleDurationRange.y));
    _stateMachine.ChangeState(State::Idle);
}

void AI::IdleWaitForDistance(engine::Transform& target, float distance) {
    _stateIdle.SetTargetDistance(&target, distance);
    _stateMachine.ChangeState(State::Idle);
}

void AI::Chase(engine::Transform& target) {
    _targetTransform = &target;
    _targetPosition = target.position();
    _stateMachine.ChangeState(State::Chase);
}

void AI::Chase(const engine::Vector3& targetPosition) {
    // Cleared so that positionGoal stops following an earlier target's transform.
    _targetTransform = nullptr;
    _targetPosition = targetPosition;
    _stateMachine.ChangeState(State::Chase);
}

void AI::Win() {
    Stop();
    _character->Win();
}

bool AI::MoveTo(const engine::Vector3& destination) {
    const engine::Vector3 position = _character->transform().position();
    // Measured and steered in the runner's ground plane: world level, but for a small world's
    // curve, where the way on can lie along the world's up.
    const engine::Vector3 up = motor().characterUp();
    const engine::Vector3 rest = engine::ProjectOnPlane(destination - position, up);
    // Height is left out, so a goal straight overhead counts as reached. With a level up the test
    // is per axis: a rest of 0.15 on x and 0.15 on z has arrived, though its length is about 0.21.
    // On a tilted plane the length is compared, and 0.21 has not arrived.
    const bool there = up.y > 0.9999f ? std::abs(rest.x) < s_distanceThreshold && std::abs(rest.z) < s_distanceThreshold
                                      : engine::Magnitude(rest) < s_distanceThreshold;
    if (there) {
        _inputAI.moveVector = engine::Vector3(0.0f);
        return true;
    }
    const engine::Vector3 offset = destination - position;
    const float length = engine::Magnitude(offset);
    const engine::Vector3 direction = length > 1e-5f ? offset / length : engine::Vector3(0.0f);
    // At 60 frames a second the default speed allows 120 / 60 = 2 radians a frame.
    const float turn = _turnSpeed * engine::GetTime().deltaTime();
    engine::Vector3 move = engine::Normalize(engine::RotateTowards(motor().characterForward(), direction, turn, 0.0f));
    move = engine::ProjectOnPlane(move, up);
    _inputAI.moveVector = move;
    _inputAI.lookVector = move;
    return false;
}

void AI::JumpIfNecessery() {
    const engine::KinematicCharacterMotor& motor = AI::motor();
    const auto& ground = motor.groundingStatus();
    if (!ground.isStableOnGround) {
        _inputAI.jump = false;
        return;
    }
    // The probe is laid along the slope before the checks below, because IsObstacleAhead casts
    // from it: on a ramp the ray then runs parallel to the surface instead of into it. A zero
    // projection gives no direction to look in, so the old rotation stays.
    const engine::Vector3 along = engine::ProjectOnPlane(motor.characterForward(), ground.groundNormal);
    if (engine::SqrMagnitude(along) > 0.0f) {
        _characterFoward->SetRotation(engine::LookRotation(engine::Normalize(along), motor.characterUp()));
    }
    _inputAI.jump = _avoidance->IsObstacleAhead() || _avoidance->IsFallAhead();
}

}  // namespace Game
