#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "framework/core/MonoCached.h"

namespace Game {

struct CharacterSkinFields {
    engine::Ref<engine::GameObject> _objJetPack{};             // may be absent
    std::vector<engine::Ref<engine::GameObject>> _objShoes{};  // may be empty
};

/// Sits on the root of every skin and marks its booster models, which the renderer shows while
/// the booster runs.
class CharacterSkin final : public LFramework::MonoCached, private CharacterSkinFields {
public:
    using Fields = CharacterSkinFields;
    CharacterSkin() = default;
    explicit CharacterSkin(Fields fields) : CharacterSkinFields(std::move(fields)) {}

    [[nodiscard]] engine::GameObject* objJetPack() const noexcept { return _objJetPack.Get(); }
    [[nodiscard]] const std::vector<engine::Ref<engine::GameObject>>& objShoes() const noexcept { return _objShoes; }
};

}  // namespace Game
