#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "framework/core/MonoCached.h"
#include "game/data/GameConstants.h"

namespace Game {

/// The one place where rules talk to the avatar's animator. Every call does nothing while no
/// skin with an animator is loaded; after a skin swap the next call finds the new one.
class CharacterAnimator final : public LFramework::MonoCached {
public:
    [[nodiscard]] engine::Animator* animator() {
        if (!_animator) _animator = gameObject().GetInChildren<engine::Animator>();
        return _animator.Get();
    }

    void SetSpeed(float speed) {
        if (engine::Animator* a = animator()) a->SetSpeed(speed);
    }
    void SetJumping(bool jumping) {
        if (engine::Animator* a = animator()) a->SetBool(HashDictionary::jumping, jumping);
    }
    void SetClimbing(bool climbing) {
        if (engine::Animator* a = animator()) a->SetBool(HashDictionary::climbing, climbing);
    }
    void SetClimbY(float y) {
        if (engine::Animator* a = animator()) a->SetFloat(HashDictionary::climbY, y * 0.5f);
    }
    void SetVelocityZ(float z) {
        if (engine::Animator* a = animator()) a->SetFloat(HashDictionary::velocityZ, z);
    }
    void PlayWin() {
        if (engine::Animator* a = animator()) a->Play(HashDictionary::win);
    }

private:
    engine::Ref<engine::Animator> _animator;
};

}  // namespace Game
