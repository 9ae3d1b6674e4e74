#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Task.h"
#include "framework/core/MonoCached.h"
#include "game/character/CharacterSkin.h"
#include "game/skins/CharacterSkinConfig.h"

namespace Game {

class Character;

/// Loads the avatar's skin below it and shows the skin's booster models while a booster runs.
///
/// Loads may overlap (a runner picks a random skin while the player's choice arrives): the latest
/// request wins, whatever order the loads finish in, and every other instance is released, so the
/// avatar never wears two bodies. A skin that arrives takes the avatar's current size.
class CharacterRenderer : public LFramework::MonoCached {
public:
    /// The loaded skin, or null while none is.
    [[nodiscard]] CharacterSkin* skin() const noexcept { return _skin.Get(); }
    /// The skin last asked for (it may still be loading).
    [[nodiscard]] CharacterSkinConfig* skinConfig() const noexcept { return _skinConfig.Get(); }

    /// Releases the worn skin and puts on `config`'s; started without waiting by its callers.
    engine::Task<> LoadSkin(CharacterSkinConfig* config);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

protected:
    engine::Ref<CharacterSkin> _skin;  // tests may dress an avatar without the asset loader

private:
    void ReleaseSkin();
    void Wear(engine::GameObject& instance);
    void UpdateBoosterModels();

    engine::Ref<Character> _character;
    engine::Ref<CharacterSkinConfig> _skinConfig;
    int _request = 0;  // bumped by every load; only the newest may wear its instance
};

}  // namespace Game
