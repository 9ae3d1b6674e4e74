/*
 * Turns authored step settings into tweens, intervals and callbacks and adds them to the sequence
 * being built. For a tween step, AddToSequence calls the subclass's GetTween, which resolves its
 * component through Target, works out start, end and length, and returns an empty tween when there
 * is no target. The result goes to PlaceStepTween together with the shared settings. Current
 * values are read at build time, so ends and lengths reflect the target as it was then, not as
 * earlier steps will leave it.
 */
#include "framework/animation/AnimationSequenceSteps.h"

#include "framework/animation/StepTween.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace LFramework {

using engine::Color;
using engine::Ref;
using engine::Tween;
using engine::Vector2;
using engine::Vector3;
using engine::Tweens::To;

namespace {

// Folds a colour into one number so that a colour change can be given a distance: opaque white is
// 4 and fully transparent white is 3, a distance of 1.
float Sum(const Color& c) { return c.r + c.g + c.b + c.a; }
// Adds channel by channel without clamping, so 0.75 + 0.5 yields 1.25.
Color Plus(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
// std::round sends halves away from zero: 2.5 becomes 3 and -2.5 becomes -3.
Vector3 Round(const Vector3& v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }

}  // namespace

// --- The shared tween step ---------------------------------------------------------------------

template <class T>
void AnimationSequenceStepAction<T>::AddToSequence(AnimationSequence& animationSequence) {
    // The reset tween serves a scrubbing preview only; the running game has none, so it is not added.
    Tween tween = GetTween(animationSequence);
    if (!tween) return;  // no target: the rest of the sequence is built as usual
    // sequence() returns the live sequence during a build; called outside one, it would first
    // build the whole sequence from the component's steps.
    PlaceStepTween(animationSequence.sequence(), tween, _action);
}

// Finds the component to animate, or null, which GetTween answers with an empty tween. For the
// object itself, a rect transform is null when the object has a plain transform, the graphic comes
// from the sequence's cache, and other component types are looked up on the game object at each
// call.
template <class T>
T* AnimationSequenceStepAction<T>::Target(AnimationSequence& animationSequence) const {
    if (!_action._isSelf) return _action._owner.Get();
    if constexpr (std::is_same_v<T, engine::Transform>) {
        return &animationSequence.transform();
    } else if constexpr (std::is_same_v<T, engine::RectTransform>) {
        return animationSequence.rectTransform();
    } else if constexpr (std::is_same_v<T, engine::Graphic>) {
        return animationSequence.graphic();
    } else {
        return animationSequence.gameObject().template Get<T>();
    }
}

// With defaults a fade reads "CanvasGroup (This): Fade"; with `_isSelf` off and no owner set it
// reads "None: Fade".
template <class T>
std::string AnimationSequenceStepAction<T>::Label(const char* typeName, const char* tweenName) const {
    std::string target;
    if (_action._isSelf) {
        target = std::string(typeName) + " (This)";
    } else {
        target = _action._owner ? _action._owner->gameObject().name() : "None";
    }
    return target + ": " + tweenName;
}

// In speed mode a distance of 500 at `_duration` 200 takes 2.5 seconds. A speed of zero or less
// gives length 0, which also avoids dividing by zero.
template <class T>
float AnimationSequenceStepAction<T>::Length(float distance) const {
    if (!_action._isSpeedBased) return _action._duration;
    return _action._duration > 0.0f ? distance / _action._duration : 0.0f;
}

// The member templates are defined in this source file, so a step for a further component type
// needs its own instantiation here or it will not link.
template class AnimationSequenceStepAction<engine::CanvasGroup>;
template class AnimationSequenceStepAction<engine::Graphic>;
template class AnimationSequenceStepAction<engine::SpriteRenderer>;
template class AnimationSequenceStepAction<engine::RectTransform>;
template class AnimationSequenceStepAction<engine::Transform>;

// --- Canvas group ------------------------------------------------------------------------------

namespace {

// Getter and setter hold a Ref, not a raw pointer, and test it on each call: once the group is
// gone, reads give 0 and writes do nothing.
auto AlphaOf(Ref<engine::CanvasGroup> g) {
    return std::pair{[g] { return g ? g->alpha() : 0.0f; },
                     [g](float a) {
                         if (g) g->SetAlpha(a);
                     }};
}

}  // namespace

Tween AnimationSequenceStepCanvasGroup::GetTween(AnimationSequence& animationSequence) {
    engine::CanvasGroup* group = Target(animationSequence);
    if (group == nullptr) return {};
    const float current = group->alpha();
    // The offset applies to the alpha found now, not to `_alphaStart`: from 0.25 with `_alpha` 0.5
    // the end is 0.75, whatever the start value is.
    const float end = _action._relative ? current + _alpha : _alpha;
    auto [get, set] = AlphaOf(group);
    return To(get, set, end, Length(std::abs(_alpha - current)))
        .ChangeStartValue(_action._changeStartValue ? _alphaStart : current)
        .SetTarget(*group);
}

Tween AnimationSequenceStepCanvasGroup::GetResetTween(AnimationSequence& animationSequence) {
    engine::CanvasGroup* group = Target(animationSequence);
    if (group == nullptr) return {};
    auto [get, set] = AlphaOf(group);
    return To(get, set, group->alpha(), 0.0f).SetTarget(*group);
}

// --- Colours -----------------------------------------------------------------------------------

namespace {

/// A colour tween of any target with `color()` and `SetColor`: start always explicit.
template <class T>
Tween ColorTween(T* target, const StepActionFields<T>& a, const Color& valueStart, const Color& value, float length) {
    // Copied into both lambdas, so they stay valid after this function returns and turn harmless
    // when the target is gone.
    Ref<T> ref = target;
    const Color current = target->color();
    return To([ref] { return ref ? ref->color() : Color{}; },
              [ref](const Color& c) {
                  if (ref) ref->SetColor(c);
              },
              a._relative ? Plus(current, value) : value, length)
        .ChangeStartValue(a._changeStartValue ? valueStart : current)
        .SetTarget(*target);
}

// Serves graphics and sprite renderers alike; the colour to return to is captured at the moment of
// the call.
template <class T>
Tween ColorReset(T* target) {
    Ref<T> ref = target;
    return To([ref] { return ref ? ref->color() : Color{}; },
              [ref](const Color& c) {
                  if (ref) ref->SetColor(c);
              },
              target->color(), 0.0f)
        .SetTarget(*target);
}

}  // namespace

Tween AnimationSequenceStepGraphicColor::GetTween(AnimationSequence& animationSequence) {
    engine::Graphic* g = Target(animationSequence);
    if (g == nullptr) return {};
    return ColorTween(g, _action, _valueStart, _value, Length(std::abs(Sum(_value) - Sum(g->color()))));
}

Tween AnimationSequenceStepGraphicColor::GetResetTween(AnimationSequence& animationSequence) {
    engine::Graphic* g = Target(animationSequence);
    return g ? ColorReset(g) : Tween{};
}

Tween AnimationSequenceStepSpriteRenderer::GetTween(AnimationSequence& animationSequence) {
    engine::SpriteRenderer* s = Target(animationSequence);
    if (s == nullptr) return {};
    return ColorTween(s, _action, _valueStart, _value, Length(std::abs(Sum(_value) - Sum(s->color()))));
}

Tween AnimationSequenceStepSpriteRenderer::GetResetTween(AnimationSequence& animationSequence) {
    engine::SpriteRenderer* s = Target(animationSequence);
    return s ? ColorReset(s) : Tween{};
}

// --- Rect transforms ---------------------------------------------------------------------------

Tween AnimationSequenceStepRectTransform::AnchorTween(AnimationSequence& animationSequence, bool useZ) {
    engine::RectTransform* rect = Target(animationSequence);
    if (rect == nullptr) return {};
    Ref<engine::RectTransform> ref = rect;
    const Vector3 current = rect->anchoredPosition3D();
    Vector3 end = _action._relative ? current + _value : _value;
    // `_valueStart` is taken as it stands, even when `_relative` turns `_value` into an offset.
    Vector3 start = _action._changeStartValue ? _valueStart : current;
    // With x and y only, both ends get the current z, so the authored z values have no effect on
    // the tween.
    if (!useZ) end.z = start.z = current.z;
    const float length = Length(glm::length(Vector2(end) - Vector2(current)));
    // Copied to a local so the setter captures the flag itself and not the step.
    const bool snap = _snapping;
    return To([ref] { return ref ? ref->anchoredPosition3D() : Vector3(0.0f); },
              [ref, snap, useZ](const Vector3& v) {
                  if (!ref) return;
                  // Rounds what is written, not the tween's own value, so the interpolation keeps
                  // its fractions: 10.4 is shown as 10 and 10.6 as 11.
                  const Vector3 p = snap ? Round(v) : v;
                  if (useZ) {
                      ref->SetAnchoredPosition3D(p);
                  } else {
                      // Writes two components, so a z changed by something else during the tween
                      // is left alone.
                      ref->SetAnchoredPosition(Vector2(p));
                  }
              },
              end, length)
        .ChangeStartValue(start)
        .SetTarget(*rect);
}

// Shared by both anchored-position steps. It writes all three components, whose end is the
// position read here.
Tween AnimationSequenceStepRectTransform::GetResetTween(AnimationSequence& animationSequence) {
    engine::RectTransform* rect = Target(animationSequence);
    if (rect == nullptr) return {};
    Ref<engine::RectTransform> ref = rect;
    return To([ref] { return ref ? ref->anchoredPosition3D() : Vector3(0.0f); },
              [ref](const Vector3& v) {
                  if (ref) ref->SetAnchoredPosition3D(v);
              },
              rect->anchoredPosition3D(), 0.0f)
        .SetTarget(*rect);
}

// --- Transforms --------------------------------------------------------------------------------

Vector3 AnimationSequenceStepTransform::End(const Vector3& current) const {
    return _action._relative ? current + _value : _value;
}

// In relative mode the start is an offset too: from x = 5 with `_valueStart` -2 and `_value` 3,
// the move runs from 3 to 8.
Vector3 AnimationSequenceStepTransform::Start(const Vector3& current) const {
    return _action._relative ? _valueStart + current : _valueStart;
}

Tween AnimationSequenceStepTransformMove::GetTween(AnimationSequence& animationSequence) {
    engine::Transform* t = Target(animationSequence);
    if (t == nullptr) return {};
    Ref<engine::Transform> ref = t;
    const Vector3 current = t->localPosition();
    const Vector3 end = End(current);
    const bool snap = _snapping;
    auto tween = To([ref] { return ref ? ref->localPosition() : Vector3(0.0f); },
                    [ref, snap](const Vector3& v) {
                        if (ref) ref->SetLocalPosition(snap ? Round(v) : v);
                    },
                    end, Length(glm::length(end - current)))
                     .SetTarget(*t);
    // Without an override no start is set here, so the tween takes it when it plays; the end stays
    // the one computed above from the position at build time.
    if (_action._changeStartValue) tween.ChangeStartValue(Start(current));
    return tween;
}

// The current local position is both where it is and where it goes; no target yields an empty
// tween.
Tween AnimationSequenceStepTransformMove::GetResetTween(AnimationSequence& animationSequence) {
    engine::Transform* t = Target(animationSequence);
    return t ? Tween(engine::Tweens::LocalMove(*t, t->localPosition(), 0.0f)) : Tween{};
}

Tween AnimationSequenceStepTransformRotate::GetTween(AnimationSequence& animationSequence) {
    engine::Transform* t = Target(animationSequence);
    if (t == nullptr) return {};
    const Vector3 current = t->localEulerAngles();
    const Vector3 end = End(current);
    // The distance is the length of the Euler angle difference: from (0, 0, 0) to (0, 0, 90) in
    // speed mode with `_duration` 45 takes 2 seconds.
    auto tween = engine::Tweens::LocalRotate(*t, end, Length(glm::length(end - current)), _rotateMode);
    if (_action._changeStartValue) tween.ChangeStartValue(Start(current));
    return tween;
}

Tween AnimationSequenceStepTransformRotate::GetResetTween(AnimationSequence& animationSequence) {
    engine::Transform* t = Target(animationSequence);
    // Uses the Fast mode whatever `_rotateMode` says, as the end is the rotation the target
    // already has.
    return t ? Tween(engine::Tweens::LocalRotate(*t, t->localEulerAngles(), 0.0f, engine::RotateMode::Fast)) : Tween{};
}

Tween AnimationSequenceStepTransformScale::GetTween(AnimationSequence& animationSequence) {
    engine::Transform* t = Target(animationSequence);
    if (t == nullptr) return {};
    const Vector3 current = t->localScale();
    // A relative scale is added, not multiplied: scale 2 with `_value` 0.5 ends at 2.5, not 1.
    const Vector3 end = End(current);
    auto tween = engine::Tweens::Scale(*t, end, Length(glm::length(end - current)));
    if (_action._changeStartValue) tween.ChangeStartValue(Start(current));
    return tween;
}

Tween AnimationSequenceStepTransformScale::GetResetTween(AnimationSequence& animationSequence) {
    engine::Transform* t = Target(animationSequence);
    return t ? Tween(engine::Tweens::Scale(*t, t->localScale(), 0.0f)) : Tween{};
}

// --- Plain steps -------------------------------------------------------------------------------

void AnimationSequenceStepInterval::AddToSequence(AnimationSequence& animationSequence) {
    // Needs no target and takes up time at the end of the sequence as built so far, so its place
    // in the step list matters.
    animationSequence.sequence().AppendInterval(_duration);
}

void AnimationSequenceStepCallback::AddToSequence(AnimationSequence& animationSequence) {
    // Steps live as long as the sequences built from them: the component holds them.
    auto call = [this] { _callback.Raise(); };
    // An inserted call sits at a fixed time in the sequence whatever its place in the step list;
    // an appended one follows what has been added before it.
    if (_isInserted) {
        animationSequence.sequence().InsertCallback(_insertTime, call);
    } else {
        animationSequence.sequence().AppendCallback(call);
    }
}

}  // namespace LFramework
