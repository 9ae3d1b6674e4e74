/*
 * Builds the tweens that animate a view's entities and places them on its timeline.
 * ViewTransitionEntity::Apply asks each transition for a tween and skips those that give none,
 * such as a move on an entity without a RectTransform. Kept start and end values are read at that
 * moment, so the entity has to stand in its resting pose when the view first builds its sequence.
 */
#include "framework/view/ViewTransition.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/view/View.h"

namespace LFramework {

namespace {

// The pair holds the end first and the start second, as EndAndStart returns it; swapped, the tween
// would run the wrong way.
template <class Get, class Set>
engine::Tween Vector3Tween(engine::Transform& target, Get get, Set set,
                           std::pair<engine::Vector3, engine::Vector3> ends, float duration, engine::Ease ease) {
    engine::Ref<engine::Transform> ref = &target;
    return engine::Tweens::To([ref, get] { return ref ? get(*ref) : engine::Vector3(0.0f); },
                              [ref, set](const engine::Vector3& v) {
                                  if (ref) set(*ref, v);
                              },
                              ends.first, duration)
        .ChangeStartValue(ends.second)
        .SetEase(ease)
        .SetTarget(target);
}

}  // namespace

engine::Tween ViewTransition::GetTween(ViewTransitionEntity& /*entity*/, float /*duration*/) { return {}; }

engine::Tween ViewTransitionCanvasGroup::GetTween(ViewTransitionEntity& entity, float duration) {
    auto* group = entity.gameObject().Get<engine::CanvasGroup>();
    if (group == nullptr) return {};
    // With the default fields and a group at alpha 0.8, the end is 0.8 and the start 0, so the
    // fade returns to the alpha it found.
    const float end = _keepEnd ? group->alpha() : _alphaEnd;
    const float start = _keepStart ? group->alpha() : _alphaStart;
    engine::Ref<engine::CanvasGroup> ref = group;
    return engine::Tweens::To([ref] { return ref ? ref->alpha() : 0.0f; },
                              [ref](float a) {
                                  if (ref) ref->SetAlpha(a);
                              },
                              end, duration)
        .ChangeStartValue(start)
        .SetEase(_ease)
        .SetTarget(*group);
}

engine::Tween ViewTransitionTransformMove::GetTween(ViewTransitionEntity& entity, float duration) {
    engine::RectTransform* rect = entity.rectTransform();
    if (rect == nullptr) return {};
    // The cast holds because the transform passed below is the RectTransform itself.
    const auto get = [](engine::Transform& t) { return static_cast<engine::RectTransform&>(t).anchoredPosition3D(); };
    const auto set = [](engine::Transform& t, const engine::Vector3& v) {
        static_cast<engine::RectTransform&>(t).SetAnchoredPosition3D(v);
    };
    return Vector3Tween(*rect, get, set, EndAndStart(rect->anchoredPosition3D()), duration, _ease);
}

engine::Tween ViewTransitionTransformRotate::GetTween(ViewTransitionEntity& entity, float duration) {
    engine::Transform& t = entity.transform();
    const auto [end, start] = EndAndStart(t.localEulerAngles());
    // The start goes onto the transform, not the tween, so the entity turns at once. Both ends are
    // read before this; otherwise a kept end would pick up the start angles.
    t.SetLocalEulerAngles(start);
    return engine::Tweens::LocalRotate(t, end, duration, _rotateMode).SetEase(_ease);
}

engine::Tween ViewTransitionTransformScale::GetTween(ViewTransitionEntity& entity, float duration) {
    const auto get = [](engine::Transform& t) { return t.localScale(); };
    const auto set = [](engine::Transform& t, const engine::Vector3& v) { t.SetLocalScale(v); };
    engine::Transform& t = entity.transform();
    return Vector3Tween(t, get, set, EndAndStart(t.localScale()), duration, _ease);
}

engine::RectTransform* ViewTransitionEntity::rectTransform() {
    if (_rectTransform == nullptr) _rectTransform = dynamic_cast<engine::RectTransform*>(&transform());
    return _rectTransform;
}

void ViewTransitionEntity::Apply(View& view) {
    for (const auto& transition : _transitions) {
        if (!transition) continue;
        const engine::Tween tween = transition->GetTween(*this, _duration);
        if (!tween.valid()) continue;
        // A negative or NaN insert time becomes 0. At 0.25 with duration 0.5, in a view that opens
        // in 0.4 seconds, the tween starts after 0.1 seconds and lasts 0.2. A tween that reaches
        // past 1 on the timeline outlasts the view's wait.
        view.sequence().Insert(_insertTime > 0.0f ? _insertTime : 0.0f, tween);
    }
}

}  // namespace LFramework
