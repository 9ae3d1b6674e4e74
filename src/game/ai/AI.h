#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "framework/core/MonoCached.h"
#include "framework/patterns/StateMachine.h"
#include "game/ai/AIStates.h"
#include "game/character/CharacterKCInput.h"

namespace engine {
class KinematicCharacterMotor;
class Transform;
}  // namespace engine

namespace Game {

class AIAvoidance;
class Character;

enum class AIState : std::int32_t { Stop = 0, Idle = 1, Chase = 2 };

struct AIFields {
    engine::Ref<Character> _character{};
    engine::Ref<engine::Transform> _characterFoward{};  // the probe, aimed along the ground's slope
    float _turnSpeed = 120.0f;                          // radians a second the move direction may turn
    engine::Vector2 _idleDurationRange{0.5f, 1.0f};     // seconds: x the shortest idle, y the longest
};

/// Drives an avatar like a player would: stands, or walks to a goal, jumping over walls, gaps and
/// deadly floor and sidestepping other characters. The mini-games say what it chases.
class AI final : public LFramework::MonoCached, private AIFields {
public:
    using Fields = AIFields;
    using State = AIState;
    static constexpr float s_distanceThreshold = 0.2f;  // metres on x and on z that count as arrived

    explicit AI(Fields fields = {});
    ~AI() override;

    [[nodiscard]] Character& character() const;
    [[nodiscard]] engine::Transform& characterFoward() const;
    [[nodiscard]] AIAvoidance& avoidance() const;
    /// The avatar's motor; an avatar without one is a broken template.
    [[nodiscard]] engine::KinematicCharacterMotor& motor() const;
    [[nodiscard]] engine::Vector3 positionGoal() const;
    [[nodiscard]] State state() const { return _stateMachine.CurrentState(); }
    [[nodiscard]] const CharacterKCInputAI& input() const noexcept { return _inputAI; }
    [[nodiscard]] AIStateChase& chase() noexcept { return _stateChase; }

    void Start() override;
    void Update() override;

    void Stop();
    void Idle();
    void IdleWaitForDistance(engine::Transform& target, float distance);
    void Chase(engine::Transform& target);
    void Chase(const engine::Vector3& targetPosition);
    void Win();
    void SetIdleDurationRange(const engine::Vector2& range) { _idleDurationRange = range; }

    /// Steers towards the goal; true once there (height aside).
    bool MoveToGoal() { return MoveTo(positionGoal()); }
    bool MoveTo(const engine::Vector3& destination);
    /// Asks for a jump while grounded and facing a wall, a gap or something deadly.
    void JumpIfNecessery();

    engine::Event<> eventIdleComplete;
    engine::Event<> eventChaseComplete;

private:
    CharacterKCInputAI _inputAI;
    engine::Ref<AIAvoidance> _avoidance;
    LFramework::StateMachine<State> _stateMachine;
    AIStateIdle _stateIdle{*this};
    AIStateChase _stateChase{*this};
    engine::Ref<engine::Transform> _targetTransform;
    engine::Vector3 _targetPosition{0.0f};
};

}  // namespace Game
