#pragma once

#include "engine/core/Handle.h"
#include "framework/core/MonoBase.h"

namespace Game {

class Character;

struct CharacterFallDetectorFields {
    float _threshold = 10.0f;                   // metres below the last ground that kill
    bool _raycastCheckGround = false;           // forgive a fall with ground close below
    float _raycastCheckGroundDistance = 15.0f;  // metres that count as close
};

/// Kills an avatar that has dropped more than `threshold` below where it last stood, climbed or
/// revived.
class CharacterFallDetector final : public LFramework::MonoBase, private CharacterFallDetectorFields {
public:
    using Fields = CharacterFallDetectorFields;
    explicit CharacterFallDetector(Fields fields = {}) : CharacterFallDetectorFields(fields) {}

    [[nodiscard]] float threshold() const noexcept { return _threshold; }
    void SetThreshold(float threshold) { _threshold = threshold; }
    /// The height falls are measured from.
    [[nodiscard]] float groundY() const noexcept { return _groundY; }

    void Awake() override;
    void OnDestroy() override;
    void Tick() override;

private:
    void OnRevive();
    float Height() const;

    engine::Ref<Character> _character;
    float _groundY = 0.0f;
};

}  // namespace Game
