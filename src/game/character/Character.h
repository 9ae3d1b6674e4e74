#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "framework/core/MonoCached.h"
#include "game/character/BoosterConfig.h"

namespace engine {
class Collider;
class KinematicCharacterMotor;
}  // namespace engine

namespace Game {

class CharacterKC;
class CharacterRenderer;
class CharacterAnimator;
class CharacterScale;
class CharacterFallDetector;

enum class CharacterState : std::int32_t {
    Normal = 0,
    Die = 1,
};

/// The avatar's parts, wired by the template; any left empty are found on the same object when
/// the character wakes.
struct CharacterFields {
    engine::Ref<engine::KinematicCharacterMotor> _motor;
    engine::Ref<CharacterKC> _controller;
    engine::Ref<CharacterRenderer> _renderer;
    engine::Ref<CharacterAnimator> _animator;
    engine::Ref<CharacterScale> _scale;
    engine::Ref<CharacterFallDetector> _fallDetector;
    bool _isPlayer = false;  // checkpoints and trackers listen only to the player's avatar
};

/// The one avatar of the game, for the player and every runner alike: places, kills and revives
/// it, switches its motor and boosters, and tells the world objects it touches.
class Character final : public LFramework::MonoCached, private CharacterFields {
public:
    using Fields = CharacterFields;
    using State = CharacterState;
    explicit Character(Fields fields = {}) : CharacterFields(std::move(fields)) {}

    [[nodiscard]] bool isPlayer() const noexcept { return _isPlayer; }
    [[nodiscard]] State state() const noexcept { return _state; }
    [[nodiscard]] CharacterKC* controller() const noexcept { return _controller.Get(); }
    [[nodiscard]] engine::KinematicCharacterMotor* motor() const noexcept { return _motor.Get(); }
    [[nodiscard]] CharacterRenderer* rendererComp() const noexcept { return _renderer.Get(); }
    [[nodiscard]] CharacterAnimator* animator() const noexcept { return _animator.Get(); }
    [[nodiscard]] CharacterScale* scale() const noexcept { return _scale.Get(); }
    [[nodiscard]] CharacterFallDetector* fallDetector() const noexcept { return _fallDetector.Get(); }
    [[nodiscard]] bool boosterJetpackEnabled() const noexcept { return _boosterJetpackEnabled; }
    [[nodiscard]] bool boosterShoesEnabled() const noexcept { return _boosterShoesEnabled; }

    /// Places or respawns the avatar: alive, at the pose without an in-between frame, motor on,
    /// off any ladder and at rest. Raises `eventRevive` whatever the state was.
    void Revive(const engine::Vector3& position, const engine::Quaternion& rotation);
    /// Reported once: a second death before the next revival does nothing.
    void Die();
    /// What kill zones call; the same as `Die`.
    void Kill() { Die(); }
    /// Stops the avatar and plays the victory pose; it stays alive.
    void Win();
    /// Motor on with a kinematic body, or motor off with the body left to the physics engine.
    /// (Hides the component switch on purpose: the avatar's "enabled" is its motor.)
    void SetEnabled(bool enabled);
    /// Falls no longer kill.
    void DisableDieByFalling();
    void ActiveBooster(BoosterType type);
    void DeactiveBooster();

    engine::Event<> eventDie;
    engine::Event<> eventRevive;
    engine::Event<> eventBoosterUpdate;

    void Awake() override;
    void OnContactBegan(const engine::Contact& contact) override;
    void OnTriggerEntered(engine::Collider& other) override;
    void OnTriggerLeft(engine::Collider& other) override;

private:
    void FindParts();

    State _state = State::Normal;
    bool _boosterJetpackEnabled = false;
    bool _boosterShoesEnabled = false;
};

}  // namespace Game
