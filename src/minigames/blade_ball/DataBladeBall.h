#pragma once

#include "framework/data/LDataBlock.h"

namespace Game {

/// The arena's save: the next level, the losing streak and the tutorial.
class DataBladeBall final : public LFramework::LDataBlock<DataBladeBall> {
public:
    /// 0-based; +1 per won match. It keeps counting past the last level, which wraps round.
    [[nodiscard]] static int levelIndex() { return instance()._levelIndex; }
    static void SetLevelIndex(int index) { instance()._levelIndex = index; }
    /// Matches lost since the last win; from 2 on, opponents come one type weaker.
    [[nodiscard]] static int loseCount() { return instance()._loseCount; }
    static void SetLoseCount(int count) { instance()._loseCount = count; }
    [[nodiscard]] static bool tutorialCompleted() { return instance()._tutorialCompleted; }
    static void SetTutorialCompleted(bool done) { instance()._tutorialCompleted = done; }

    template <class V>
    void Fields(V& field) {
        field("_levelIndex", _levelIndex);
        field("_loseCount", _loseCount);
        field("_tutorialCompleted", _tutorialCompleted);
    }

private:
    int _levelIndex = 0;
    int _loseCount = 0;
    bool _tutorialCompleted = false;
};

}  // namespace Game
