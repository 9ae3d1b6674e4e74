#pragma once

#include <functional>

#include "engine/math/Math.h"
#include "engine/tween/TweenCore.h"

namespace engine::detail {

/// The arithmetic a tweened value needs: interpolate and offset (relative and incremental tweens).
template <class T>
struct TweenMath {
    static T Lerp(const T& a, const T& b, float t) { return a + (b - a) * t; }
    static T Add(const T& a, const T& b) { return a + b; }
    static T Sub(const T& a, const T& b) { return a - b; }
    static T Scale(const T& a, float k) { return a * k; }
};

template <>
struct TweenMath<Color> {
    static Color Lerp(const Color& a, const Color& b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    static Color Add(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    static Color Sub(const Color& a, const Color& b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
    static Color Scale(const Color& a, float k) { return {a.r * k, a.g * k, a.b * k, a.a * k}; }
};

/// A tween of one value between a start and an end, through a getter and a setter.
template <class T>
class TweenerCore final : public TweenCore {
public:
    using Math = TweenMath<T>;
    /// Shapes a value between start and end by eased progress (paths, punches, shakes).
    using Shape = std::function<T(const T& start, const T& end, float progress)>;

    std::function<T()> getter;
    std::function<void(const T&)> setter;
    T start{};
    T end{};
    T endGiven{};  // the end as given: absolute, or an offset when relative
    bool hasStart = false;
    bool isFrom = false;  // `start` is the given one and the end is read at first play
    double duration = 0.0;
    Shape shape;

    [[nodiscard]] double CycleDuration() const override { return duration; }

    /// The value at eased progress `eased` of loop `loop`.
    [[nodiscard]] T ValueAt(float eased, int loop) const {
        T a = start, b = end;
        if (loopType == LoopType::Incremental && loop > 0) {
            const T step = Math::Scale(Math::Sub(end, start), static_cast<float>(loop));
            a = Math::Add(a, step);
            b = Math::Add(b, step);
        }
        return shape ? shape(a, b, eased) : Math::Lerp(a, b, eased);
    }

protected:
    void OnStartup() override {
        const T current = getter();
        if (isFrom) {
            end = current;
            if (relative) start = Math::Add(current, start);
        } else {
            if (!hasStart) start = current;
            end = relative ? Math::Add(start, endGiven) : endGiven;
        }
    }

    void Render(double /*from*/, double to, int loop) override {
        const float progress = duration > 0.0 ? static_cast<float>(to / duration) : 1.0f;
        if (setter) setter(ValueAt(Evaluate(ease, progress, customEase), loop));
        _fresh = false;
    }
};

}  // namespace engine::detail
