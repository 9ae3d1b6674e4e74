#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Transform;

/// How a rotation tween turns: the shortest way to the end orientation, through every degree of
/// the Euler angles given (so 0 to 720 spins twice), or by the given angles about the object's own
/// axes, added to where it stood.
enum class RotateMode { Fast, FastBeyond360, LocalAxisAdd };

namespace detail {
void RegisterTween(const std::shared_ptr<TweenCore>& tween);
}  // namespace detail

/// Making tweens. Each starts playing at once (its start value is read when it first plays) and is
/// killed when it completes unless auto-kill is switched off.
namespace Tweens {

/// A tween of any value that has a getter and a setter: floats, vectors and colours.
template <class Getter, class Setter, class T>
TweenTo<T> To(Getter getter, Setter setter, T end, float duration) {
    auto core = std::make_shared<detail::TweenerCore<T>>();
    core->getter = std::move(getter);
    core->setter = std::move(setter);
    core->endGiven = core->end = end;
    core->duration = duration;
    detail::RegisterTween(core);
    return TweenTo<T>(core);
}

[[nodiscard]] Sequence NewSequence();
/// Calls `fn` after `seconds`; by default on unscaled time, so a paused game does not hold it.
Tween DelayedCall(float seconds, std::function<void()> fn, bool ignoreTimeScale = true);

// Transform shortcuts. Each is bound to the transform: it dies with it.
TweenTo<Vector3> Move(Transform& transform, const Vector3& end, float duration);
TweenTo<Vector3> LocalMove(Transform& transform, const Vector3& end, float duration);
TweenTo<Vector3> Rotate(Transform& transform, const Vector3& euler, float duration, RotateMode mode = RotateMode::Fast);
TweenTo<Vector3> LocalRotate(Transform& transform, const Vector3& euler, float duration,
                             RotateMode mode = RotateMode::Fast);
TweenTo<Vector3> Scale(Transform& transform, const Vector3& end, float duration);
TweenTo<Vector3> Scale(Transform& transform, float end, float duration);
/// Along the points in turn at an even speed, from where the transform is at first play.
TweenTo<Vector3> Path(Transform& transform, std::vector<Vector3> points, float duration);

}  // namespace Tweens
}  // namespace engine
