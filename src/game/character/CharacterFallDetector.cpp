/*
 * Measures each tick how far the avatar has sunk below a reference height and kills it past the
 * threshold. Standing on stable ground, climbing or reviving resets that height.
 */
#include "game/character/CharacterFallDetector.h"

#include "engine/motor/KinematicCharacterMotor.h"
#include "engine/physics/Physics.h"
#include "game/character/Character.h"
#include "game/character/CharacterKC.h"
#include "game/data/FactoryConfig.h"

namespace Game {

void CharacterFallDetector::Awake() {
    _character = gameObject().Get<Character>();
    _groundY = Height();
    if (Character* character = _character.Get()) character->eventRevive.Add(this, &CharacterFallDetector::OnRevive);
}

void CharacterFallDetector::OnDestroy() {
    if (Character* character = _character.Get()) character->eventRevive.Remove(this, &CharacterFallDetector::OnRevive);
}

// Without this, reviving far below the old ground would count as a fall.
void CharacterFallDetector::OnRevive() { _groundY = Height(); }

float CharacterFallDetector::Height() const { return transform().position().y; }

void CharacterFallDetector::Tick() {
    Character* character = _character.Get();
    if (!character) return;
    const engine::KinematicCharacterMotor* motor = character->motor();
    const CharacterKC* controller = character->controller();
    const bool standing = motor && motor->groundingStatus().isStableOnGround;
    const bool climbing = controller && controller->stateCurrent() == CharacterKC::State::Climbing;
    const float height = Height();
    if (standing || climbing) {
        // Rising in a jump leaves the reference alone, so a drop counts from the last footing, not
        // from the top of the jump.
        _groundY = height;
        return;
    }
    // With a reference of 12 and a threshold of 10, height 2 still lives and 1.9 goes on to the
    // checks below.
    if (_groundY - height <= _threshold) return;
    if (_raycastCheckGround &&
        engine::Physics::Raycast(transform().position(), engine::Vector3(0, -1, 0), _raycastCheckGroundDistance,
                                 FactoryConfig::layerMaskDefault())) {
        _groundY = height;  // ground is near: a long drop onto it is forgiven
        return;
    }
    character->Die();  // a dead avatar may go on falling; only the first call counts
}

}  // namespace Game
