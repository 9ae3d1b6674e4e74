#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "framework/core/MonoCached.h"

namespace Game {

class Character;

/// Resizes an avatar as one: capsule, skin, speeds, jump, gravity, fall limit and animation
/// speed, within the size tunables of `FactoryCharacter`. Growth needs head room.
class CharacterScale final : public LFramework::MonoCached {
public:
    [[nodiscard]] float scaleCurrent() const noexcept { return _scaleCurrent; }
    /// Refused silently when growing and something solid is within the new height overhead.
    void SetScale(float scale);

    /// The new scale, after every accepted change.
    engine::Event<float> eventScaleChanged;

    void Start() override;

private:
    bool HasHeadRoom(float scale) const;
    void ApplyToController(float movement, float jump);
    void ApplyToSkin(float scale);
    static float Factor(float scale, float atMin, float atMax);

    engine::Ref<Character> _character;
    float _originCapsuleRadius = 0.0f;
    float _originCapsuleHeight = 0.0f;
    float _originCapsuleYOffset = 0.0f;
    float _originStableMoveSpeedMax = 0.0f;
    float _originAirMoveSpeedMax = 0.0f;
    float _originJumpUpSpeed = 0.0f;
    engine::Vector3 _originGravity{0.0f};
    float _originFallThreshold = 0.0f;
    float _scaleCurrent = 1.0f;
};

}  // namespace Game
