#pragma once

#include <vector>

#include "engine/assets/Assets.h"
#include "framework/core/ScriptableObjectSingleton.h"

namespace Game {

struct FactoryParkourRaceFields {
    std::vector<engine::AssetReference> _levels{};  // level templates, in the order they are raced
};

/// The race's configuration: its level templates, also counted by the home badge.
class FactoryParkourRace final : public LFramework::ScriptableObjectSingleton<FactoryParkourRace>,
                                 private FactoryParkourRaceFields {
public:
    using Fields = FactoryParkourRaceFields;
    FactoryParkourRace() = default;
    explicit FactoryParkourRace(Fields fields) : FactoryParkourRaceFields(std::move(fields)) {}

    /// Empty while no asset is registered.
    [[nodiscard]] static const std::vector<engine::AssetReference>& levels() {
        static const std::vector<engine::AssetReference> none;
        const FactoryParkourRace* factory = instance();
        return factory ? factory->_levels : none;
    }
    static void SetLevels(std::vector<engine::AssetReference> levels) {
        if (FactoryParkourRace* factory = instance()) factory->_levels = std::move(levels);
    }
};

}  // namespace Game
