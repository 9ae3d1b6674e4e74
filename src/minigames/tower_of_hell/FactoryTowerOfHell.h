#pragma once

#include "framework/core/ScriptableObjectSingleton.h"

namespace Game {

struct FactoryTowerOfHellFields {
    int _checkpointCount = 0;  // one per floor; must match the scene's checkpoints for 100 % at the top
};

/// The climb's configuration: how many checkpoints the tower has, read by the HUD and the home badge.
class FactoryTowerOfHell final : public LFramework::ScriptableObjectSingleton<FactoryTowerOfHell>,
                                 private FactoryTowerOfHellFields {
public:
    using Fields = FactoryTowerOfHellFields;
    FactoryTowerOfHell() = default;
    explicit FactoryTowerOfHell(Fields fields) : FactoryTowerOfHellFields(fields) {}

    /// 0 while no asset is registered.
    [[nodiscard]] static int checkpointCount() {
        const FactoryTowerOfHell* factory = instance();
        return factory ? factory->_checkpointCount : 0;
    }
    static void SetCheckpointCount(int count) {
        if (FactoryTowerOfHell* factory = instance()) factory->_checkpointCount = count;
    }
};

}  // namespace Game
