#pragma once

#include "engine/math/Math.h"
#include "framework/data/LDataBlock.h"
#include "framework/data/LValue.h"

namespace Game {

/// The climb's save: where the player last stood, the checkpoint reached and whether a revive offer
/// was refused since. The pose is written on every stable frame; the file is written on pause and quit.
class DataTowerOfHell final : public LFramework::LDataBlock<DataTowerOfHell> {
public:
    /// The zero vector means none saved.
    [[nodiscard]] static const engine::Vector3& playerPosition() { return instance()._playerPosition; }
    static void SetPlayerPosition(const engine::Vector3& position) { instance()._playerPosition = position; }
    /// Read only together with a saved position.
    [[nodiscard]] static const engine::Quaternion& playerRotation() { return instance()._playerRotation; }
    static void SetPlayerRotation(const engine::Quaternion& rotation) { instance()._playerRotation = rotation; }
    /// −1 while no checkpoint is saved.
    [[nodiscard]] static LFramework::LValue<int>& checkpointIndex() { return instance()._checkpointIndex; }
    [[nodiscard]] static bool checkpointPenalty() { return instance()._checkpointPenalty; }
    static void SetCheckpointPenalty(bool penalty) { instance()._checkpointPenalty = penalty; }

    template <class V>
    void Fields(V& field) {
        field("_playerPosition", _playerPosition);
        field("_playerRotation", _playerRotation);
        field("_checkpointIndex", _checkpointIndex);
        field("_checkpointPenalty", _checkpointPenalty);
    }

private:
    engine::Vector3 _playerPosition{0.0f};
    engine::Quaternion _playerRotation{0.0f, 0.0f, 0.0f, 0.0f};
    // A file without the cell keeps this default, so the loaded block always has one.
    LFramework::LValue<int> _checkpointIndex{-1};
    bool _checkpointPenalty = false;
};

}  // namespace Game
