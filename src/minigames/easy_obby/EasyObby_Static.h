#pragma once

#include "framework/data/LValue.h"

namespace Game {

/// What differs between the five obstacle courses, picked by the mini-game being played: the
/// save cell, the pad count and the checkpoint log call.
struct EasyObby_Static {
    /// The current course's saved pad index; a detached cell of -1 outside the courses.
    [[nodiscard]] static LFramework::LValue<int>& CheckpointIndex();
    /// 0 outside the courses.
    [[nodiscard]] static int CheckpointCount();
    static void LogCheckpoint(int checkpointIndex);
};

}  // namespace Game
