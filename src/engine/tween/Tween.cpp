/*
 * Answers a handle's time queries from the shared core, and turns the tween's end into a wait
 * condition.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

float TweenBase::Elapsed(bool includeLoops) const {
    if (!_core) return 0.0f;
    if (includeLoops) return static_cast<float>(_core->position);
    const double cycle = _core->CycleDuration();
    if (cycle <= 0.0) return 0.0f;
    const double local = std::fmod(_core->position, cycle);
    // A finished cycle reports its full length: with 2-second cycles, position 4 gives 2, while
    // position 0 gives 0.
    return static_cast<float>(local == 0.0 && _core->position > 0.0 ? cycle : local);
}

float TweenBase::Duration(bool includeLoops) const {
    if (!_core) return 0.0f;
    return static_cast<float>(includeLoops ? _core->FullDuration() : _core->CycleDuration());
}

WaitAwaiter TweenBase::AwaitCompletion() const {
    return WaitUntil([core = _core] { return !core || core->complete || core->killed; });
}

}  // namespace engine
