/*
 * Records the avatar's pose on each frame it is alive with its motor enabled and on stable ground,
 * then tells listeners.
 */
#include "minigames/tower_of_hell/TowerOfHell_Character_TransformCheck.h"

#include "engine/core/GameObject.h"
#include "engine/motor/KinematicCharacterMotor.h"
#include "game/character/Character.h"

namespace Game {

void TowerOfHell_Character_TransformCheck::Start() {
    _character = gameObject().Get<Character>();
    // Gives the pose a real value before the first stable frame.
    Record();
}

void TowerOfHell_Character_TransformCheck::Update() {
    const Character* character = _character.Get();
    if (character == nullptr || character->state() == Character::State::Die) return;
    const engine::KinematicCharacterMotor* motor = character->motor();
    if (motor == nullptr || !motor->enabled() || !motor->groundingStatus().isStableOnGround) return;
    // Recorded before the event, so listeners that read the pose get this frame's.
    Record();
    eventTransformStable.Raise(this);
}

void TowerOfHell_Character_TransformCheck::Record() {
    const engine::Transform& t = transform();
    _lastStablePosition = t.position();
    _lastStableRotation = t.rotation();
}

}  // namespace Game
