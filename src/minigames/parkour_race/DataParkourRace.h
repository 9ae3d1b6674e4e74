#pragma once

#include "framework/data/LDataBlock.h"

namespace Game {

/// The race's save: how many races the player has won. It is never wrapped, so the level label
/// keeps counting while the level list starts over.
class DataParkourRace final : public LFramework::LDataBlock<DataParkourRace> {
public:
    [[nodiscard]] static int levelIndex() { return instance()._levelIndex; }
    static void SetLevelIndex(int index) { instance()._levelIndex = index; }

    template <class V>
    void Fields(V& field) {
        field("_levelIndex", _levelIndex);
    }

private:
    int _levelIndex = 0;
};

}  // namespace Game
