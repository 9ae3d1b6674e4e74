#pragma once

#include "engine/core/Handle.h"
#include "framework/core/MonoCached.h"

namespace engine {
class Animator;
class AnimatorController;
}  // namespace engine

namespace Game {

struct CharacterAnimatorFields {
    engine::Ref<engine::Animator> _animator{};
};

/// The one place where game code talks to the avatar's animator. The animator lives in the skin,
/// which comes and goes, so it is looked up again whenever the cached one is gone; every call does
/// nothing while there is none. The playback speed outlives the skin: a new skin's animator gets
/// the speed the avatar's size asked for.
class CharacterAnimator final : public LFramework::MonoCached, private CharacterAnimatorFields {
public:
    using Fields = CharacterAnimatorFields;
    CharacterAnimator() = default;
    explicit CharacterAnimator(Fields fields) : CharacterAnimatorFields(std::move(fields)) {}

    /// The skin's animator, found among the avatar's children; null while no skin has one.
    [[nodiscard]] engine::Animator* animator();

    void SetSpeed(float speed);
    void SetJumping(bool jumping);
    void SetClimbing(bool climbing);
    /// Half the ladder height, so that one reach of the climb spans a rung pair.
    void SetClimbY(float y);
    void SetVelocityZ(float z);
    void PlayWin();
    /// The sword swing, on the sword layer.
    void PlayBlock();
    void TurnOnBladeBallLayer();
    void SetAnimator(engine::AnimatorController* controller);

private:
    float _speed = 1.0f;  // kept for the next skin's animator, so a new skin plays at the avatar's size
};

}  // namespace Game
