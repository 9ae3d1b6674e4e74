#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Handle.h"
#include "framework/core/ScriptableObjectSingleton.h"
#include "game/skins/CharacterSkinConfig.h"

namespace Game {

struct FactoryCharacterFields {
    std::vector<engine::Ref<CharacterSkinConfig>> _skinNormal;  // shop order; the first is the starter
    float _boosterJumpMultiple = 1.7f;                          // the shoes' jump factor
    float _scaleMin = 0.5f;                                     // smallest size factor
    float _scaleMax = 2.0f;                                     // largest size factor
    float _scaleAnimatorSpeedMin = 2.0f;                        // animation speed at the smallest size
    float _scaleAnimatorSpeedMax = 0.5f;                        // ... and at the largest
    float _scaleMovementMin = 1.0f;                             // movement factor at the smallest size
    float _scaleMovementMax = 2.0f;
    float _scaleJumpMin = 0.5f;  // jump factor at the smallest size
    float _scaleJumpMax = 2.0f;
    engine::AssetReference _unlockView;     // the skin-unlock popup
    engine::AssetReference _attentionView;  // the popup that course checkpoints push
};

/// The skin catalogue and the character's size tunables.
class FactoryCharacter final : public LFramework::ScriptableObjectSingleton<FactoryCharacter>,
                               private FactoryCharacterFields {
public:
    using Fields = FactoryCharacterFields;
    FactoryCharacter() = default;
    explicit FactoryCharacter(Fields fields) : FactoryCharacterFields(std::move(fields)) {}

    [[nodiscard]] static std::vector<CharacterSkinConfig*> Skins();
    [[nodiscard]] static float boosterJumpMultiple() { return Get()._boosterJumpMultiple; }
    [[nodiscard]] static float scaleMin() { return Get()._scaleMin; }
    [[nodiscard]] static float scaleMax() { return Get()._scaleMax; }
    [[nodiscard]] static float scaleAnimatorSpeedMin() { return Get()._scaleAnimatorSpeedMin; }
    [[nodiscard]] static float scaleAnimatorSpeedMax() { return Get()._scaleAnimatorSpeedMax; }
    [[nodiscard]] static float scaleMovementMin() { return Get()._scaleMovementMin; }
    [[nodiscard]] static float scaleMovementMax() { return Get()._scaleMovementMax; }
    [[nodiscard]] static float scaleJumpMin() { return Get()._scaleJumpMin; }
    [[nodiscard]] static float scaleJumpMax() { return Get()._scaleJumpMax; }
    [[nodiscard]] static engine::AssetReference unlockView() { return Get()._unlockView; }
    [[nodiscard]] static engine::AssetReference attentionView() { return Get()._attentionView; }

    /// The skin worn, or the first skin when the saved name matches none; null for an empty list.
    [[nodiscard]] static CharacterSkinConfig* GetSkinCurrent();
    [[nodiscard]] static CharacterSkinConfig* GetSkin(std::string_view name);
    /// A random locked skin, or null when all are unlocked.
    [[nodiscard]] static CharacterSkinConfig* GetRandomSkinNotUnlocked();
    [[nodiscard]] static bool IsAllSkinUnlocked();

private:
    static const FactoryCharacterFields& Get();
};

}  // namespace Game
