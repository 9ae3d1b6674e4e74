#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "framework/core/ScriptableObjectSingleton.h"
#include "game/data/MiniGameConfig.h"

namespace Game {

struct FactoryMiniGameFields {
    std::vector<engine::Ref<MiniGameConfig>> _configs;  // in home order
    engine::Ref<MiniGameConfig> _configTheFloorIsLava;
};

/// The catalogue of tiles.
class FactoryMiniGame final : public LFramework::ScriptableObjectSingleton<FactoryMiniGame>,
                              private FactoryMiniGameFields {
public:
    using Fields = FactoryMiniGameFields;
    FactoryMiniGame() = default;
    explicit FactoryMiniGame(Fields fields) : FactoryMiniGameFields(std::move(fields)) {}

    /// Every tile's config, in home order; empty while the asset is missing.
    [[nodiscard]] static std::vector<MiniGameConfig*> Configs();
    [[nodiscard]] static MiniGameConfig* ConfigTheFloorIsLava();
    /// The first config whose scene is the active one, or null.
    [[nodiscard]] static MiniGameConfig* GetCurrent();
};

}  // namespace Game
