#pragma once

#include <functional>

namespace engine {

/// How a tween's progress maps to its value. `Custom` uses the curve given with `SetEase(fn)`.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    Custom,
};

/// A custom ease: progress 0..1 in, shaped progress out (may overshoot).
using EaseCurve = std::function<float(float)>;

/// The shaped progress of `t` in [0, 1]; every curve starts at 0 and ends at 1.
[[nodiscard]] float Evaluate(Ease ease, float t, const EaseCurve& custom = {});

}  // namespace engine
