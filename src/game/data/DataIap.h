#pragma once

#include "framework/data/LDataBlock.h"

namespace Game {

/// The checkpoint ad counter: the course checkpoints raise it for each interstitial allowed and pace
/// their extra popups by it.
class DataIap final : public LFramework::LDataBlock<DataIap> {
public:
    [[nodiscard]] static int CheckpointAdsCount() { return instance()._checkpointAdsCount; }
    static void SetCheckpointAdsCount(int count) { instance()._checkpointAdsCount = count; }

    template <class V>
    void Fields(V& field) {
        field("_checkpointAdsCount", _checkpointAdsCount);
    }

private:
    int _checkpointAdsCount = 0;
};

}  // namespace Game
