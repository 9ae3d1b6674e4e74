#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Time::BeginFrame(double realDelta) {
    realDelta = std::max(realDelta, 0.0);
    _realtime += realDelta;
    // The clocks add up in double precision, so a long run on the virtual clock stays on its frames.
    const double counted = std::min(realDelta, static_cast<double>(kMaximumDeltaTime));
    _unscaledDeltaTime = static_cast<float>(counted);
    _deltaTime = _unscaledDeltaTime * _timeScale;
    _unscaledTime += counted;
    _time += counted * _timeScale;
    ++_frameCount;
}

int Time::StepsDue() const noexcept {
    // Steps until fixed time catches up with scaled time; a tiny slack absorbs rounding.
    const double behind = _time - _fixedTime;
    return behind <= 0 ? 0 : static_cast<int>(std::floor(behind / kFixedDeltaTime + 1e-6));
}

void Time::BeginFixedStep() noexcept {
    _fixedTime += kFixedDeltaTime;
    _inFixedStep = true;
}

}  // namespace engine
