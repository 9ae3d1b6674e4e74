#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "framework/core/MonoCached.h"

namespace Game {

class Character;

/// Watches the player's avatar for frames on stable ground and keeps the last such pose: the climb
/// saves it, and measures a drop from it.
class TowerOfHell_Character_TransformCheck final : public LFramework::MonoCached {
public:
    [[nodiscard]] const engine::Vector3& lastStablePosition() const noexcept { return _lastStablePosition; }
    [[nodiscard]] const engine::Quaternion& lastStableRotation() const noexcept { return _lastStableRotation; }

    void Start() override;
    void Update() override;

    engine::Event<TowerOfHell_Character_TransformCheck*> eventTransformStable;

private:
    void Record();

    engine::Vector3 _lastStablePosition{0.0f};
    engine::Quaternion _lastStableRotation = engine::kIdentity;
    engine::Ref<Character> _character;
};

}  // namespace Game
