#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "engine/motor/ICharacterController.h"
#include "framework/core/MonoCached.h"
#include "framework/patterns/StateMachine.h"
#include "game/character/CharacterKCInput.h"

namespace engine {
class Collider;
class KinematicCharacterMotor;
class Transform;
}  // namespace engine

namespace Game {

class CharacterAnimator;
class CharacterSfx;
class Ladder;

enum class CharacterKCState : std::int32_t { Default = 0, Climbing = 1 };
enum class CharacterKCStateClimb : std::int32_t { Enter = 0, Middle = 1, Exit = 2 };
enum class CharacterKCOrientationMethod : std::int32_t { TowardsCamera = 0, TowardsMovement = 1 };
enum class CharacterKCOrientationBonusMethod : std::int32_t {
    None = 0,
    TowardsGravity = 1,
    TowardsGroundSlopeAndGravity = 2,
};

/// The controller's tunables. Speeds in m/s, accelerations in m/s², times in seconds; the
/// sharpness values are rates of exponential smoothing per second (1000: reached in one step).
struct CharacterKCFields {
    engine::Ref<engine::KinematicCharacterMotor> _motor{};  // found on the object when empty
    float _stableMoveSpeedMax = 4.5f;                       // ground speed limit
    float _stableMoveSharpness = 1000.0f;
    CharacterKCOrientationMethod _orientationMethod = CharacterKCOrientationMethod::TowardsMovement;
    CharacterKCOrientationBonusMethod _orientationBonusMethod = CharacterKCOrientationBonusMethod::TowardsGravity;
    float _orientationSharpness = 10.0f;       // facing; 0 never turns
    float _orientationBonusSharpness = 10.0f;  // up axis following gravity or ground
    float _airMoveSpeedMax = 4.5f;             // planar speed that steering can reach in the air
    float _airAccelerationSpeed = 1000.0f;
    float _airDrag = 0.1f;  // too high and jumps fall short of the levels' gaps
    bool _jumpAllowedWhenSliding = false;
    float _jumpUpSpeed = 11.0f;  // take-off speed; 11 at gravity 30 clears 2.08 m
    float _jumpScalableForwardSpeed = 0.0f;
    float _jumpPreGroundingGraceTime = 0.5f;   // a press this early still jumps on landing
    float _jumpPostGroundingGraceTime = 0.5f;  // a press this late after an edge still jumps
    float _ladderClimbSpeed = 5.0f;
    float _ladderClimbPadding = 0.2f;  // metres held out from a ladder's face
    float _ladderEnterSpeed = 15.0f;   // fraction of the gap to the ladder closed per second
    float _ladderExitSpeed = 15.0f;
    float _jetpackPower = 30.0f;          // vertical speed the thrust pulls towards
    float _jetpackDuration = 3.0f;        // seconds of thrust in a full tank
    float _jetpackRefuelDuration = 1.0f;  // seconds to refill an empty tank
    float _jetpackJumpMagnitude = 0.3f;   // hop off the ground, as a fraction of the jump speed
    std::vector<engine::Ref<engine::Collider>> _ignoredColliders{};  // passed through
    engine::Vector3 _gravity{0.0f, -30.0f, 0.0f};
    engine::Ref<engine::Transform> _meshRoot{};  // not read at run time
};

/// The avatar's movement brain: turns the frame's input into the motor's facing and velocity in
/// every physics step, with ground running, air steering, a buffered jump, a jetpack and ladders.
class CharacterKC final : public LFramework::MonoCached,
                          public engine::ICharacterController,
                          private CharacterKCFields {
public:
    using Fields = CharacterKCFields;
    using State = CharacterKCState;
    using StateClimb = CharacterKCStateClimb;
    using OrientationMethod = CharacterKCOrientationMethod;
    using OrientationBonusMethod = CharacterKCOrientationBonusMethod;

    explicit CharacterKC(Fields fields = {});
    ~CharacterKC() override;

    [[nodiscard]] engine::KinematicCharacterMotor* motor() const noexcept { return _motor.Get(); }
    [[nodiscard]] State stateCurrent() const { return _stateMachine.CurrentState(); }
    [[nodiscard]] StateClimb stateClimb() const noexcept { return _stateClimb; }
    [[nodiscard]] float jetPackFuel() const noexcept { return _jetPackFuel; }
    [[nodiscard]] float jumpUpSpeedMultiple() const noexcept { return _jumpUpSpeedMultiple; }
    void SetJumpUpSpeedMultiple(float multiple) { _jumpUpSpeedMultiple = multiple; }
    [[nodiscard]] bool jumpEnabled() const noexcept { return _jumpEnabled; }
    /// Jumps taken off the ground since the controller was made (climbing off a ladder is none).
    [[nodiscard]] int jumpCount() const noexcept { return _jumpCount; }
    void SetJumpEnabled(bool enabled) { _jumpEnabled = enabled; }
    [[nodiscard]] float stableMoveSpeedMax() const noexcept { return _stableMoveSpeedMax; }
    void SetStableMoveSpeedMax(float speed) { _stableMoveSpeedMax = speed; }
    [[nodiscard]] float airMoveSpeedMax() const noexcept { return _airMoveSpeedMax; }
    void SetAirMoveSpeedMax(float speed) { _airMoveSpeedMax = speed; }
    [[nodiscard]] float jumpUpSpeed() const noexcept { return _jumpUpSpeed; }
    void SetJumpUpSpeed(float speed) { _jumpUpSpeed = speed; }
    [[nodiscard]] const engine::Vector3& gravity() const noexcept { return _gravity; }
    void SetGravity(const engine::Vector3& gravity) { _gravity = gravity; }
    /// The ladder being climbed or last seen ahead, or null.
    [[nodiscard]] Ladder* ladder() const noexcept;

    void SetInputs(const CharacterKCInputPlayer& inputs);
    /// Flattens and normalises the record's move vector in place.
    void SetInputs(CharacterKCInputAI& inputs);
    /// Added once in the next step; ignored on a ladder.
    void AddVelocity(const engine::Vector3& velocity);
    /// Off any ladder, collisions and grounding on, velocity zero: how a revived avatar starts.
    /// Fuel, jump flags and multiples are kept.
    void ReturnToDefault();

    void Awake() override;
    void Update() override;

    // The motor's callbacks, in its interface's order.
    void UpdateRotation(engine::Quaternion& currentRotation, float dt) override;
    void UpdateVelocity(engine::Vector3& currentVelocity, float dt) override;
    void BeforeStep(float dt) override;
    void AfterGrounding(float dt) override;
    void AfterStep(float dt) override;
    bool IsColliderValidForCollisions(const engine::Collider& collider) override;

private:
    // CharacterKC.cpp: input, state, bookkeeping.
    void OnStateChanged();
    bool OnJumpableGround() const;
    engine::Vector3 CameraPlanarDirection(const CharacterKCInputPlayer& inputs) const;
    // CharacterKCMove.cpp: the Default state's rules.
    void RotateDefault(engine::Quaternion& rotation, float dt);
    void AlignUpAxis(engine::Quaternion& rotation, float dt);
    void VelocityOnGround(engine::Vector3& v, float dt);
    void VelocityInAir(engine::Vector3& v, float dt);
    void TryJump(engine::Vector3& v, float dt);
    void RunJetpack(engine::Vector3& v, float dt);
    // CharacterKCClimb.cpp: ladders.
    void DetectLadder();
    void ClimbProgress();
    void RotateClimbing(engine::Quaternion& rotation, float dt);
    void VelocityClimbing(engine::Vector3& v, float dt);
    void MoveTowardsOnLadder(const engine::Vector3& target, float speed, float doneWithin, CharacterKCStateClimb next,
                             bool leave);
    // Presentation, reached through these few calls only.
    void AnimatorSetJumping(bool jumping);
    void AnimatorSetClimbing(bool climbing);
    void AnimatorSetClimbY(float y);
    void AnimatorSetVelocityZ(float z);
    void PlayJumpSound();

    engine::Vector3 _moveInputVector{0.0f};
    engine::Vector3 _lookInputVector{0.0f};
    bool _jumpEnabled = true;
    bool _jumpRequested = false;
    bool _jumpConsumed = false;
    bool _jumpedThisFrame = false;
    int _jumpCount = 0;
    float _jumpTimeSinceRequested = std::numeric_limits<float>::infinity();
    float _jumpUpSpeedMultiple = 1.0f;
    float _timeSinceLastAbleToJump = 0.0f;
    engine::Vector3 _internalVelocityAdd{0.0f};
    engine::Ref<CharacterSfx> _sfx;
    engine::Ref<CharacterAnimator> _animator;
    engine::Ref<Ladder> _ladder;
    engine::Vector3 _ladderClimbDirection{0.0f};
    engine::Vector3 _ladderClimbLocalPoint{0.0f};
    float _jetPackFuel = 0.0f;
    bool _jetPackRefueling = false;
    bool _jetPackEnable = false;
    StateClimb _stateClimb = StateClimb::Enter;
    LFramework::StateMachine<State> _stateMachine;
};

}  // namespace Game
