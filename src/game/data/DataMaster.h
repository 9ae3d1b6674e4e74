/*
 * Keeps the launch count and the rating state in one shared block, reached through static
 * accessors; the count has no setter and grows only in Init.
 */
#pragma once

#include "framework/data/LDataBlock.h"

namespace Game {

/// Launch count and the rating view's memory.
class DataMaster final : public LFramework::LDataBlock<DataMaster> {
public:
    [[nodiscard]] static int openGameCount() { return instance()._openGameCount; }
    [[nodiscard]] static bool ratingDone() { return instance()._ratingDone; }
    static void SetRatingDone(bool done) { instance()._ratingDone = done; }
    [[nodiscard]] static int ratingShowCount() { return instance()._ratingShowCount; }
    static void SetRatingShowCount(int count) { instance()._ratingShowCount = count; }

    template <class V>
    void Fields(V& field) {
        // Each field goes out by reference with its name, so a visitor can write it as well as
        // read it.
        field("_openGameCount", _openGameCount);
        field("_ratingDone", _ratingDone);
        field("_ratingShowCount", _ratingShowCount);
    }

protected:
    /// Each launch that touches the block counts once.
    void Init() override {
        LDataBlock::Init();
        // Counted after the base Init, so the launch is added to whatever that leaves in the
        // field.
        ++_openGameCount;
    }

private:
    int _openGameCount = 0;
    bool _ratingDone = false;
    int _ratingShowCount = 0;
};

}  // namespace Game
