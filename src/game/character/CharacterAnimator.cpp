/*
 * Passes movement state and one-shot clips on to the engine animator found among the avatar's
 * children. The setters and play calls go through animator(), which looks the component up on
 * demand and keeps it; without one the call is dropped. Speed alone is also stored here, so a
 * later animator still receives it.
 */
#include "game/character/CharacterAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "game/data/GameConstants.h"

namespace Game {

namespace {
constexpr int kSwordLayer = 1;
}

engine::Animator* CharacterAnimator::animator() {
    if (!_animator) {
        _animator = gameObject().GetInChildren<engine::Animator>(true);
        // A newly found animator knows nothing of earlier SetSpeed calls, so the stored speed is
        // applied at once.
        if (_animator) _animator->SetSpeed(_speed);
    }
    return _animator.Get();
}

void CharacterAnimator::SetSpeed(float speed) {
    _speed = speed;
    if (auto* a = animator()) a->SetSpeed(speed);
}

void CharacterAnimator::SetJumping(bool jumping) {
    if (auto* a = animator()) a->SetBool(HashDictionary::jumping, jumping);
}

void CharacterAnimator::SetClimbing(bool climbing) {
    if (auto* a = animator()) a->SetBool(HashDictionary::climbing, climbing);
}

void CharacterAnimator::SetClimbY(float y) {
    // The parameter runs at half the height: a climber 3 up the ladder sets 1.5.
    if (auto* a = animator()) a->SetFloat(HashDictionary::climbY, y * 0.5f);
}

void CharacterAnimator::SetVelocityZ(float z) {
    if (auto* a = animator()) a->SetFloat(HashDictionary::velocityZ, z);
}

void CharacterAnimator::PlayWin() {
    if (auto* a = animator()) a->Play(HashDictionary::win);
}

void CharacterAnimator::PlayBlock() {
    if (auto* a = animator()) a->Play(HashDictionary::block, kSwordLayer);
}

void CharacterAnimator::TurnOnBladeBallLayer() {
    if (auto* a = animator()) a->SetLayerWeight(kSwordLayer, 1.0f);
}

void CharacterAnimator::SetAnimator(engine::AnimatorController* controller) {
    if (auto* a = animator()) a->SetController(controller);
}

}  // namespace Game
