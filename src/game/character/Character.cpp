/*
 * Links the avatar's parts: life and death switch the motor and raise events, boosters set flags
 * and the controller's jump multiplier, and physics callbacks are forwarded to whichever
 * ICharacterCollidable owns the touched collider. Awake fills the part references first; Revive
 * and SetEnabled dereference the motor without a check, so they need it in place, while the other
 * parts may be absent.
 */
#include "game/character/Character.h"

#include "engine/motor/KinematicCharacterMotor.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Rigidbody.h"
#include "game/character/CharacterAnimator.h"
#include "game/character/CharacterFallDetector.h"
#include "game/character/CharacterKC.h"
#include "game/character/CharacterRenderer.h"
#include "game/character/CharacterScale.h"
#include "game/character/ICharacterCollidable.h"
#include "game/skins/FactoryCharacter.h"

namespace Game {

namespace {

template <class T>
void FindOn(engine::GameObject& object, engine::Ref<T>& slot) {
    // A part wired by the template wins; the lookup fills only empty slots.
    if (!slot) slot = object.Get<T>();
}

/// The nearest implementer on the collider's own object or above it.
ICharacterCollidable* CollidableOf(const engine::Collider* collider) {
    return collider ? collider->gameObject().GetInParent<ICharacterCollidable>() : nullptr;
}

}  // namespace

void Character::Awake() { FindParts(); }

void Character::FindParts() {
    engine::GameObject& object = gameObject();
    FindOn(object, _motor);
    FindOn(object, _controller);
    FindOn(object, _renderer);
    FindOn(object, _animator);
    FindOn(object, _scale);
    FindOn(object, _fallDetector);
}

void Character::Revive(const engine::Vector3& position, const engine::Quaternion& rotation) {
    _state = State::Normal;
    // A death or a teleport may have caught the avatar on a ladder, with its collisions off.
    if (CharacterKC* kc = controller()) kc->ReturnToDefault();
    _motor->SetPositionAndRotation(position, rotation, true);
    SetEnabled(true);
    // Raised last, so listeners find the avatar alive, placed and with its motor on. Booster flags
    // aren't touched here.
    eventRevive.Raise();
}

void Character::Die() {
    if (_state == State::Die) return;
    // Set before the event goes out, so a listener that calls Die again returns at the check
    // above.
    _state = State::Die;
    SetEnabled(false);
    eventDie.Raise();
}

// The state stays Normal, so a Die that follows a win still counts and raises eventDie.
void Character::Win() {
    SetEnabled(false);
    if (CharacterAnimator* a = animator()) a->PlayWin();
}

void Character::SetEnabled(bool enabled) {
    engine::KinematicCharacterMotor& motor = *_motor;
    motor.Component::SetEnabled(enabled);
    if (auto* body = motor.gameObject().Get<engine::Rigidbody>()) body->SetKinematic(enabled);
}

void Character::DisableDieByFalling() {
    if (CharacterFallDetector* detector = fallDetector()) detector->Component::SetEnabled(false);
}

// Activating one type leaves the other's flag set, so both can be on together; the jetpack changes
// only its flag here.
void Character::ActiveBooster(BoosterType type) {
    switch (type) {
        case BoosterType::Shoes:
            _boosterShoesEnabled = true;
            if (CharacterKC* kc = controller()) kc->SetJumpUpSpeedMultiple(FactoryCharacter::boosterJumpMultiple());
            break;
        case BoosterType::JetPack:
            _boosterJetpackEnabled = true;
            break;
    }
    eventBoosterUpdate.Raise();
}

// Ends both boosters at once, and raises the event even if neither was on.
void Character::DeactiveBooster() {
    _boosterJetpackEnabled = false;
    _boosterShoesEnabled = false;
    if (CharacterKC* kc = controller()) kc->SetJumpUpSpeedMultiple(1.0f);
    eventBoosterUpdate.Raise();
}

void Character::OnContactBegan(const engine::Contact& contact) {
    if (ICharacterCollidable* other = CollidableOf(contact.collider.Get())) other->OnCollisionEnter(*this);
}

void Character::OnTriggerEntered(engine::Collider& other) {
    if (ICharacterCollidable* collidable = CollidableOf(&other)) collidable->OnTriggerEnter(*this);
}

void Character::OnTriggerLeft(engine::Collider& other) {
    if (ICharacterCollidable* collidable = CollidableOf(&other)) collidable->OnTriggerExit(*this);
}

}  // namespace Game
