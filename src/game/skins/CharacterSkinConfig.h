#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasRenderer.h"

namespace Game {

class CharacterSkinData;

struct CharacterSkinConfigFields {
    engine::Sprite _thumbnail{};     // the shop, result views and the death view
    engine::Sprite _avatar{};        // the small face of the race's progress strip
    engine::AssetReference _prefab;  // the skin's model, loaded by the character renderer
};

/// One skin, known everywhere by its asset name.
class CharacterSkinConfig final : public engine::Object, private CharacterSkinConfigFields {
public:
    using Fields = CharacterSkinConfigFields;
    CharacterSkinConfig() = default;
    CharacterSkinConfig(std::string name, Fields fields)
        : engine::Object(std::move(name)), CharacterSkinConfigFields(std::move(fields)) {}

    [[nodiscard]] const engine::Sprite& thumbnail() const noexcept { return _thumbnail; }
    [[nodiscard]] const engine::Sprite& avatar() const noexcept { return _avatar; }
    [[nodiscard]] const engine::AssetReference& prefab() const noexcept { return _prefab; }
    /// The saved state under this skin's name. Looked up each time rather than held, so that a
    /// wiped save never leaves a skin pointing into the old block.
    [[nodiscard]] CharacterSkinData& data() const;
    [[nodiscard]] bool IsCurrent() const;
};

}  // namespace Game
