/*
 * Turns linear progress into eased progress with one switch over the curve's kind. Most curves
 * come from glm; the bounce family is built from BounceOut, and a custom curve is called as given.
 * Both ends are settled before the switch, so a curve sees just the values strictly between 0 and
 * 1.
 */
#include "engine/tween/Ease.h"

#include <glm/gtx/easing.hpp>

namespace engine {
namespace {

// The classic four-bounce curve (glm's variant bounces differently, so it is not used here).
float BounceOut(float t) {
    // d * d equals n, so the first arc reaches n / (d * d) = 1 exactly at t = 1 / d, where the
    // next begins. Changing one constant alone would open gaps between the arcs.
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    // A parabola of the same steepness whose lowest point is `floor`, at u = `centre`. The second
    // arc starts at 1, dips to 0.75 at t = 1.5 / 2.75 and is back at 1 at t = 2 / 2.75.
    auto arc = [](float u, float centre, float floor) { return n * (u - centre) * (u - centre) + floor; };
    if (t < 2.0f / d) return arc(t, 1.5f / d, 0.75f);
    if (t < 2.5f / d) return arc(t, 2.25f / d, 0.9375f);
    return arc(t, 2.625f / d, 0.984375f);
}

}  // namespace

float Evaluate(Ease ease, float t, const EaseCurve& custom) {
    // Returning exact ends hides rounding in the formulas and holds a custom curve to 0 and 1
    // there, whatever it would give.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return glm::sineEaseIn(t);
        case Ease::OutSine:
            return glm::sineEaseOut(t);
        case Ease::InOutSine:
            return glm::sineEaseInOut(t);
        case Ease::InQuad:
            return glm::quadraticEaseIn(t);
        case Ease::OutQuad:
            return glm::quadraticEaseOut(t);
        case Ease::InOutQuad:
            return glm::quadraticEaseInOut(t);
        case Ease::InCubic:
            return glm::cubicEaseIn(t);
        case Ease::OutCubic:
            return glm::cubicEaseOut(t);
        case Ease::InOutCubic:
            return glm::cubicEaseInOut(t);
        case Ease::InQuart:
            return glm::quarticEaseIn(t);
        case Ease::OutQuart:
            return glm::quarticEaseOut(t);
        case Ease::InOutQuart:
            return glm::quarticEaseInOut(t);
        case Ease::InQuint:
            return glm::quinticEaseIn(t);
        case Ease::OutQuint:
            return glm::quinticEaseOut(t);
        case Ease::InOutQuint:
            return glm::quinticEaseInOut(t);
        case Ease::InExpo:
            return glm::exponentialEaseIn(t);
        case Ease::OutExpo:
            return glm::exponentialEaseOut(t);
        case Ease::InOutExpo:
            return glm::exponentialEaseInOut(t);
        case Ease::InCirc:
            return glm::circularEaseIn(t);
        case Ease::OutCirc:
            return glm::circularEaseOut(t);
        case Ease::InOutCirc:
            return glm::circularEaseInOut(t);
        case Ease::InBack:
            return glm::backEaseIn(t);
        case Ease::OutBack:
            return glm::backEaseOut(t);
        case Ease::InOutBack:
            return glm::backEaseInOut(t);
        case Ease::InElastic:
            return glm::elasticEaseIn(t);
        case Ease::OutElastic:
            return glm::elasticEaseOut(t);
        case Ease::InOutElastic:
            return glm::elasticEaseInOut(t);
        case Ease::InBounce:
            // The out curve turned about its middle: t = 0.25 gives 1 - BounceOut(0.75), about
            // 0.027.
            return 1.0f - BounceOut(1.0f - t);
        case Ease::OutBounce:
            return BounceOut(t);
        case Ease::InOutBounce:
            // Each half runs a full bounce at double speed and half height; they meet at 0.5,
            // where BounceOut(0) is 0.
            return t < 0.5f ? (1.0f - BounceOut(1.0f - 2.0f * t)) * 0.5f : (1.0f + BounceOut(2.0f * t - 1.0f)) * 0.5f;
        case Ease::Custom:
            // Calling an empty std::function would throw, so a missing curve eases linearly.
            return custom ? custom(t) : t;
    }
    return t;
}

}  // namespace engine
