#pragma once

#include "engine/core/Handle.h"
#include "framework/core/MonoCached.h"
#include "game/character/CharacterSkin.h"

namespace Game {

/// Loads the avatar's skin below it.
class CharacterRenderer : public LFramework::MonoCached {
public:
    /// The loaded skin, or null while none is.
    [[nodiscard]] CharacterSkin* skin() const noexcept { return _skin.Get(); }

protected:
    engine::Ref<CharacterSkin> _skin;
};

}  // namespace Game
