#pragma once

#include <memory>
#include <vector>
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "framework/core/MonoCached.h"

namespace engine {
struct Material;
}  // namespace engine

namespace Game {

class Event_BladeBall_LevelStart;
class Event_BladeBall_SkillTarget;
class Event_BladeBall_Target;
class Event_BladeBall_TargetPlayer;
class Event_BladeBall_TargetRandom;
class Event_BladeBall_AiDie;
class Event_Player_Die;
class Event_Player_Revive;

/// Tuning of the chase. The turn radius (speed over turn rate) must stay below the distance at
/// which the ball touches a fighter: a fighter inside the ball's turning circle is otherwise
/// circled for ever. Every speed-up step grows the turn rate faster than the speed, so the first
/// aim of a round is the widest turn.
struct BladeBall_BallFields {
    engine::Ref<engine::Rigidbody> _rb{};
    engine::Ref<engine::MeshRenderer> _renderer{};
    engine::Ref<engine::Template> _explosionPrefab{};  // replaced by each deflection's burst
    engine::Ref<engine::Transform> _player{};          // the player's character
    float _baseSpeed = 15.0f;                          // m/s at a round start
    float _baseRotateSpeed = 95.0f;                    // degrees/s at a round start
    float _speedScaleUp = 1.25f;                       // speed factor of a deflection
    float _maxDistancePredict = 100.0f;                // metres from which the lead is full
    float _minDistancePredict = 5.0f;                  // metres within which it flies straight
    float _maxTimePrediction = 5.0f;                   // seconds of lead at full prediction
    float _deviationAmount = 50.0f;                    // metres of sway at full prediction
    float _deviationSpeed = 2.0f;                      // radians/s of the sway
    std::shared_ptr<engine::Material> _defaultMat{};   // chasing an opponent
    std::shared_ptr<engine::Material> _targetMat{};    // chasing the player: the warning look
};

/// The homing ball. It chases one fighter at a time and never decides a hit: the fighters read
/// its target and deflect it (by the retarget events it hears) or die.
class BladeBall_Ball final : public LFramework::MonoCached, private BladeBall_BallFields {
public:
    using Fields = BladeBall_BallFields;
    static constexpr float kMaxSpeed = 40.0f;
    static constexpr float kMaxRotateSpeed = 15000.0f;
    static constexpr float kRespawnDelay = 3.0f;  // seconds parked before the next aim

    BladeBall_Ball() = default;
    explicit BladeBall_Ball(Fields fields) : BladeBall_BallFields(std::move(fields)) {}

    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    void Respawn();
    void RandomTarget();
    void Block(float scale);
    void AddTarget(engine::Transform& opponent) { _listTargets.emplace_back(&opponent); }
    void SetPlayer(engine::Transform* player) { _player = player; }

    [[nodiscard]] engine::Transform* target() const noexcept { return _target.Get(); }
    [[nodiscard]] bool targetsPlayer() const noexcept { return _target && _target == _player; }
    [[nodiscard]] engine::Transform* player() const noexcept { return _player.Get(); }
    [[nodiscard]] engine::Transform* preTarget() const noexcept { return _preTarget.Get(); }
    [[nodiscard]] bool critHit() const noexcept { return _critHit; }
    [[nodiscard]] bool targetPlayer() const noexcept { return _targetPlayer; }
    void SetTargetPlayer(bool value) { _targetPlayer = value; }
    [[nodiscard]] bool canMove() const noexcept { return _canMove; }
    [[nodiscard]] bool gameStart() const noexcept { return _gameStart; }
    [[nodiscard]] int hitCount() const noexcept { return _hitCount; }
    [[nodiscard]] float speed() const noexcept { return _speed; }
    [[nodiscard]] float rotateSpeed() const noexcept { return _rotateSpeed; }
    [[nodiscard]] const std::vector<engine::Ref<engine::Transform>>& listTargets() const noexcept {
        return _listTargets;
    }
    [[nodiscard]] engine::Vector3 standardPrediction() const noexcept { return _standardPrediction; }

    /// True when the ball takes the warning look (it chases the player), false for the plain one.
    engine::Event<bool> eventTargetLook;

private:
    void Init(Event_BladeBall_LevelStart* e);
    void TargetSkill(Event_BladeBall_SkillTarget* e);
    void Target(Event_BladeBall_Target* e);
    void TargetPlayer(Event_BladeBall_TargetPlayer* e);
    void TargetRandom(Event_BladeBall_TargetRandom* e);
    void Player_Die(Event_Player_Die* e);
    void AI_Character_Die(Event_BladeBall_AiDie* e);
    void Player_Revive(Event_Player_Revive* e);

    void Park();
    void Chase(engine::Transform* target, bool warning);
    void TakeBurst(engine::Template* burst);
    void Explode();
    void SetLook(bool warning);
    void DropDeadTargets();
    [[nodiscard]] bool IsPlayer(const engine::Transform& fighter) const;
    engine::Task<> RandomTargetAfter(float delay);
    engine::Vector3 AimPoint();

    std::vector<engine::Ref<engine::Transform>> _listTargets;
    engine::Ref<engine::Transform> _target;
    engine::Ref<engine::Transform> _preTarget;
    bool _canMove = false;
    bool _gameStart = false;
    bool _targetPlayer = false;
    bool _critHit = false;
    int _hitCount = 0;
    float _speed = 15.0f;
    float _rotateSpeed = 95.0f;
    engine::Vector3 _standardPrediction{0.0f};
    engine::Vector3 _deviatedPrediction{0.0f};
};

}  // namespace Game
