#pragma once

#include "framework/data/LDataBlock.h"
#include "framework/data/LValue.h"

namespace Game {

/// The one shape of every course's save: the furthest pad reached, -1 before the first. Each
/// course names its own block (T), so each has its own file.
///
/// The index only rises, once a pad, so the block is written as soon as it changes: a pad reached
/// is never lost to a crash before the next pause.
template <class T>
class CheckpointSave : public LFramework::LDataBlock<T> {
public:
    [[nodiscard]] static LFramework::LValue<int>& checkpointIndex() {
        return LFramework::LDataBlock<T>::instance()._checkpointIndex;
    }

    template <class V>
    void Fields(V& field) {
        field("_checkpointIndex", _checkpointIndex);
    }

protected:
    void Init() override {
        LFramework::LDataBlock<T>::Init();
        _checkpointIndex.eventValueChanged.Add([](int) { LFramework::LDataBlock<T>::Save(); });
    }

private:
    LFramework::LValue<int> _checkpointIndex{-1};
};

}  // namespace Game
