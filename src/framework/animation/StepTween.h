#pragma once

#include "engine/tween/Tween.h"

namespace LFramework {

/// Gives a designer step's tween its ease, clock and loops, and puts it into the sequence where the
/// step says: at the end, alongside the previous item, or at a time. Animation-sequence steps and
/// collect-effect steps share this; their add-type enumerations number their members alike.
template <class StepFields>
void PlaceStepTween(engine::Sequence& sequence, engine::Tween tween, const StepFields& step) {
    tween.SetEase(step._ease)
        .SetUpdate(step._updateType, step._isIndependentUpdate)
        .SetLoops(step._loopTime, step._loopType);
    switch (static_cast<int>(step._addType)) {
        case 1:  // join
            sequence.Join(tween);
            break;
        case 2:  // insert
            sequence.Insert(step._insertTime, tween);
            break;
        default:  // append
            sequence.Append(tween);
            break;
    }
}

}  // namespace LFramework
