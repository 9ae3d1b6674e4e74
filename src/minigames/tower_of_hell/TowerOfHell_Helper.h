#pragma once

#include <algorithm>

#include "minigames/tower_of_hell/DataTowerOfHell.h"
#include "minigames/tower_of_hell/FactoryTowerOfHell.h"

namespace Game {

struct TowerOfHell_Helper {
    /// The share of checkpoints reached, 0 to 1; 0 while the tower has none.
    [[nodiscard]] static float GetProgress() {
        const int count = FactoryTowerOfHell::checkpointCount();
        if (count <= 0) return 0.0f;
        const int reached = std::max(0, DataTowerOfHell::checkpointIndex().value() + 1);
        return static_cast<float>(reached) / static_cast<float>(count);
    }
};

}  // namespace Game
