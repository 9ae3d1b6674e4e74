/*
 * Resizes the avatar from capsule, speed, gravity and fall values recorded once, before the first
 * resize. SetScale checks for room, sets each part to its recorded value times the scale or a
 * factor derived from it, and raises the event last. A resize never overwrites the recorded
 * values, so changes don't compound: size 2 followed by 0.5 gives half the recorded capsule, not
 * the full one.
 */
#include "game/character/CharacterScale.h"

#include "engine/motor/KinematicCharacterMotor.h"
#include "engine/physics/Physics.h"
#include "game/character/Character.h"
#include "game/character/CharacterAnimator.h"
#include "game/character/CharacterFallDetector.h"
#include "game/character/CharacterKC.h"
#include "game/character/CharacterRenderer.h"
#include "game/data/FactoryConfig.h"
#include "game/skins/FactoryCharacter.h"

namespace Game {

void CharacterScale::Start() {
    // A set `_character` means that SetScale came first and the origins are taken; recording again
    // would read resized values as the originals.
    if (!_character) RecordOrigins();
}

/// Also on a resize that comes before the first frame, so an early size never scales zeros.
void CharacterScale::RecordOrigins() {
    _character = gameObject().Get<Character>();
    const Character& character = *_character;
    if (const engine::KinematicCharacterMotor* motor = character.motor()) {
        _originCapsuleRadius = motor->capsuleRadius();
        _originCapsuleHeight = motor->capsuleHeight();
        _originCapsuleYOffset = motor->capsuleYOffset();
    }
    if (const CharacterKC* kc = character.controller()) {
        _originStableMoveSpeedMax = kc->stableMoveSpeedMax();
        _originAirMoveSpeedMax = kc->airMoveSpeedMax();
        _originJumpUpSpeed = kc->jumpUpSpeed();
        _originGravity = kc->gravity();
    }
    if (const CharacterFallDetector* detector = character.fallDetector()) _originFallThreshold = detector->threshold();
    _scaleCurrent = 1.0f;
}

void CharacterScale::SetScale(float scale) {
    if (!_character) RecordOrigins();
    // Only growth is checked, so shrinking works under a low ceiling. A refusal returns before
    // anything is resized, so the parts keep agreeing on the old size.
    if (scale > _scaleCurrent && !HasHeadRoom(scale)) return;
    Character& character = *_character;
    if (engine::KinematicCharacterMotor* motor = character.motor())
        motor->SetCapsuleDimensions(_originCapsuleRadius * scale, _originCapsuleHeight * scale,
                                    _originCapsuleYOffset * scale);
    if (CharacterFallDetector* detector = character.fallDetector())
        detector->SetThreshold(_originFallThreshold * scale);
    ApplyToSkin(scale);
    ApplyToController(Factor(scale, FactoryCharacter::scaleMovementMin(), FactoryCharacter::scaleMovementMax()),
                      Factor(scale, FactoryCharacter::scaleJumpMin(), FactoryCharacter::scaleJumpMax()));
    if (CharacterAnimator* animator = character.animator())
        animator->SetSpeed(
            Factor(scale, FactoryCharacter::scaleAnimatorSpeedMin(), FactoryCharacter::scaleAnimatorSpeedMax()));
    _scaleCurrent = scale;
    // Raised after `_scaleCurrent` is stored, so a listener that reads scaleCurrent() gets the new
    // size.
    eventScaleChanged.Raise(scale);
}

bool CharacterScale::HasHeadRoom(float scale) const {
    return !engine::Physics::Raycast(transform().position(), engine::Vector3(0, 1, 0), _originCapsuleHeight * scale,
                                     FactoryConfig::layerMaskDefault());
}

/// Jump speed and gravity scale together, so a jump grows in height but keeps its duration.
void CharacterScale::ApplyToController(float movement, float jump) {
    CharacterKC* kc = _character->controller();
    if (!kc) return;
    kc->SetStableMoveSpeedMax(_originStableMoveSpeedMax * movement);
    kc->SetAirMoveSpeedMax(_originAirMoveSpeedMax * movement);
    // With a factor of 2 for both, the height v*v/(2g) doubles (4/2), while the time to the top,
    // v/g, stays the same.
    kc->SetJumpUpSpeed(_originJumpUpSpeed * jump);
    kc->SetGravity(_originGravity * jump);
}

void CharacterScale::ApplyToSkin(float scale) {
    // Without a worn skin nothing is scaled here; CharacterRenderer::Wear applies scaleCurrent()
    // when one arrives.
    const CharacterRenderer* renderer = _character->rendererComp();
    if (CharacterSkin* skin = renderer ? renderer->skin() : nullptr)
        skin->transform().SetLocalScale(engine::Vector3(scale));
}

/// 1 at size 1, running to `atMax` at the slider's top and `atMin` at its bottom, held beyond.
float CharacterScale::Factor(float scale, float atMin, float atMax) {
    // With sizes from 0.5 to 3 and factors from 0.8 to 2, size 2 lies halfway from 1 to 3 and
    // gives 1.5, while size 0.75 lies halfway from 0.5 to 1 and gives 0.9.
    if (scale >= 1.0f) return engine::Lerp(1.0f, atMax, engine::InverseLerp(1.0f, FactoryCharacter::scaleMax(), scale));
    return engine::Lerp(atMin, 1.0f, engine::InverseLerp(FactoryCharacter::scaleMin(), 1.0f, scale));
}

}  // namespace Game
