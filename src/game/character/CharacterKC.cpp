/*
 * Holds the controller's input, state switching and per-step bookkeeping. SetInputs stores the
 * wishes as move and look vectors and a jump request; the motor's callbacks then read them and
 * hand the work to the rules of the current state, Default or Climbing. The state machine's change
 * event keeps the motor's solver switches and the climbing animation in line with that state.
 * Update only feeds the running animation.
 */
#include "game/character/CharacterKC.h"

#include "engine/motor/KinematicCharacterMotor.h"
#include "engine/physics/Collider.h"
#include "game/character/CharacterAnimator.h"
#include "game/character/CharacterSfx.h"
#include "game/character/Ladder.h"

namespace Game {

using engine::Quaternion;
using engine::Vector3;

CharacterKC::CharacterKC(Fields fields) : CharacterKCFields(std::move(fields)) {}

CharacterKC::~CharacterKC() {
    // Detaches only itself: the motor must not keep a pointer to a destroyed controller, but one
    // that has since taken over stays.
    if (engine::KinematicCharacterMotor* m = motor(); m && m->controller() == this) m->SetController(nullptr);
}

Ladder* CharacterKC::ladder() const noexcept { return _ladder.Get(); }

void CharacterKC::Awake() {
    if (!_motor) _motor = gameObject().Get<engine::KinematicCharacterMotor>();
    _animator = gameObject().Get<CharacterAnimator>();
    _sfx = gameObject().Get<CharacterSfx>();
    _stateMachine.AddState(State::Default);
    _stateMachine.AddState(State::Climbing);
    // Subscribed after _motor and _animator are looked up, because OnStateChanged uses both.
    _stateMachine.OnStateChanged.Add(this, &CharacterKC::OnStateChanged);
    _stateMachine.ChangeState(State::Default);
    // Handed to the motor last, so that its callbacks find the states already set up. The motor is
    // required; it is used unchecked from here on.
    _motor->SetController(this);
}

/// Climbing moves the capsule by hand along the ladder: the solver would push it off the rungs.
void CharacterKC::OnStateChanged() {
    const bool climbing = _stateMachine.CurrentState() == State::Climbing;
    AnimatorSetClimbing(climbing);
    _motor->SetSolveMovementCollisions(!climbing);
    _motor->SetSolveGrounding(!climbing);
}

void CharacterKC::ReturnToDefault() {
    _stateMachine.ChangeState(State::Default);
    _stateClimb = StateClimb::Enter;
    _ladder.Reset();
    // Pushes still waiting for a step are dropped too, or they would move the avatar right after
    // the reset.
    _internalVelocityAdd = Vector3(0.0f);
    _motor->SetVelocity(Vector3(0.0f));
}

void CharacterKC::Update() {
    const engine::KinematicCharacterMotor& m = *_motor;
    // In the air the animator keeps the last value it got on the ground.
    if (!m.groundingStatus().isStableOnGround) return;
    const float z = (engine::Inverse(m.transientRotation()) * m.velocity()).z;
    // Maps forward speed to -1..1. With a limit of 4.5, standing gives 0.5 * 2 - 1 = 0, running at
    // 2.25 gives 0.75 * 2 - 1 = 0.5, and backing at 4.5 gives -1.
    AnimatorSetVelocityZ(engine::InverseLerp(-_stableMoveSpeedMax, _stableMoveSpeedMax, z) * 2.0f - 1.0f);
}

/// The camera's forward flattened onto the avatar's ground plane; a camera looking straight down
/// still has a sense of forward: its up axis.
Vector3 CharacterKC::CameraPlanarDirection(const CharacterKCInputPlayer& inputs) const {
    const Vector3 up = _motor->characterUp();
    const Vector3 planar = engine::Normalize(engine::ProjectOnPlane(inputs.cameraRotation * Vector3(0, 0, 1), up));
    if (planar != Vector3(0.0f)) return planar;
    return engine::Normalize(engine::ProjectOnPlane(inputs.cameraRotation * Vector3(0, 1, 0), up));
}

void CharacterKC::SetInputs(const CharacterKCInputPlayer& inputs) {
    // A diagonal stick is as fast as a straight one.
    const Vector3 move = engine::ClampMagnitude(Vector3(inputs.moveAxisRight, 0.0f, inputs.moveAxisForward), 1.0f);
    const Vector3 planar = CameraPlanarDirection(inputs);
    // Turns the stick from camera space into world space: with the camera facing +X, a full
    // forward (0, 0, 1) becomes (1, 0, 0).
    _moveInputVector = engine::LookRotation(planar, _motor->characterUp()) * move;
    _jetPackEnable = inputs.jetpackDown;
    _lookInputVector =
        _orientationMethod == OrientationMethod::TowardsCamera ? planar : engine::Normalize(_moveInputVector);
    // A frame without a press leaves an earlier request standing, so it can outlive the frame it
    // was made in; AfterStep drops it once it is too old.
    if (inputs.jumpDown && _jumpEnabled) {
        _jumpTimeSinceRequested = 0.0f;
        _jumpRequested = true;
    }
}

void CharacterKC::SetInputs(CharacterKCInputAI& inputs) {
    // Flattened onto the avatar's ground plane: world level as a rule, the surface under it on a
    // small world of its own, where a wish up the curve would otherwise come to nothing.
    inputs.moveVector = engine::Normalize(engine::ProjectOnPlane(inputs.moveVector, _motor->characterUp()));
    // Normalising discards the strength of the wish: on level ground (0.2, 0, 0) moves as hard as
    // (1, 0, 0). The look vector is taken as given.
    _moveInputVector = inputs.moveVector;
    _lookInputVector = inputs.lookVector;
    // Runners restate their wish every frame, so a frame without it withdraws a pending jump.
    _jumpRequested = inputs.jump && _jumpEnabled;
    if (_jumpRequested) _jumpTimeSinceRequested = 0.0f;
}

void CharacterKC::AddVelocity(const Vector3& velocity) {
    // Several pushes before one step add up.
    if (_stateMachine.CurrentState() == State::Default) _internalVelocityAdd += velocity;
}

void CharacterKC::UpdateRotation(Quaternion& currentRotation, float dt) {
    if (_stateMachine.CurrentState() == State::Climbing) {
        RotateClimbing(currentRotation, dt);
    } else {
        RotateDefault(currentRotation, dt);
    }
}

void CharacterKC::UpdateVelocity(Vector3& currentVelocity, float dt) {
    if (_stateMachine.CurrentState() == State::Climbing) {
        VelocityClimbing(currentVelocity, dt);
        // Leaving here keeps the ordinary jump, the jetpack and queued pushes off the ladder.
        return;
    }
    if (_motor->groundingStatus().isStableOnGround) {
        VelocityOnGround(currentVelocity, dt);
    } else {
        VelocityInAir(currentVelocity, dt);
    }
    // Jump and jetpack work on the velocity that running or steering has just produced, so they
    // must follow it.
    TryJump(currentVelocity, dt);
    RunJetpack(currentVelocity, dt);
    // Added last, so this step's steering, jump and jetpack rules do not act on the push, then
    // cleared so that it counts once.
    if (_internalVelocityAdd != Vector3(0.0f)) {
        currentVelocity += _internalVelocityAdd;
        _internalVelocityAdd = Vector3(0.0f);
    }
}

void CharacterKC::BeforeStep(float /*dt*/) {
    // The state is read once, so a ladder grabbed by DetectLadder gets its first ClimbProgress in
    // the next step.
    if (_stateMachine.CurrentState() == State::Climbing) {
        ClimbProgress();
    } else {
        DetectLadder();
    }
}

/// Landing and take-off, whether by a jump or by walking off an edge.
void CharacterKC::AfterGrounding(float /*dt*/) {
    const bool stable = _motor->groundingStatus().isStableOnGround;
    const bool wasStable = _motor->lastGroundingStatus().isStableOnGround;
    // Only a change between the last two grounding reports reaches the animator.
    if (stable && !wasStable) AnimatorSetJumping(false);
    if (!stable && wasStable) AnimatorSetJumping(true);
}

void CharacterKC::AfterStep(float dt) {
    if (_stateMachine.CurrentState() != State::Default) return;
    // With a grace time of 0.5 s, a request 0.4 s old waits on for a landing and one 0.6 s old
    // lapses.
    if (_jumpRequested && _jumpTimeSinceRequested > _jumpPreGroundingGraceTime) _jumpRequested = false;
    if (OnJumpableGround()) {
        // The step that jumps may still report ground; giving the jump back then would allow a
        // second one straight away.
        if (!_jumpedThisFrame) _jumpConsumed = false;
        _timeSinceLastAbleToJump = 0.0f;
    } else {
        _timeSinceLastAbleToJump += dt;
    }
}

bool CharacterKC::OnJumpableGround() const {
    const engine::GroundingReport& ground = _motor->groundingStatus();
    // A slope too steep to be stable counts as ground only when jumping while sliding is allowed.
    return _jumpAllowedWhenSliding ? ground.foundAnyGround : ground.isStableOnGround;
}

bool CharacterKC::IsColliderValidForCollisions(const engine::Collider& collider) {
    // Colliders are matched by identity; an empty list lets the avatar collide with everything
    // passed in.
    for (const engine::Ref<engine::Collider>& ignored : _ignoredColliders)
        if (ignored.Get() == &collider) return false;
    return true;
}

void CharacterKC::AnimatorSetJumping(bool jumping) {
    // The animator and sound components are optional: without them movement goes on unseen or
    // unheard.
    if (CharacterAnimator* a = _animator.Get()) a->SetJumping(jumping);
}

void CharacterKC::AnimatorSetClimbing(bool climbing) {
    if (CharacterAnimator* a = _animator.Get()) a->SetClimbing(climbing);
}

void CharacterKC::AnimatorSetClimbY(float y) {
    if (CharacterAnimator* a = _animator.Get()) a->SetClimbY(y);
}

void CharacterKC::AnimatorSetVelocityZ(float z) {
    if (CharacterAnimator* a = _animator.Get()) a->SetVelocityZ(z);
}

void CharacterKC::PlayJumpSound() {
    if (CharacterSfx* sfx = _sfx.Get()) sfx->PlayJump();
}

}  // namespace Game
