/*
 * Builds a tween sequence from the component's steps on demand and drives it from the enable,
 * disable and destroy events. sequence() and an enable action other than None go through
 * InitSequence, which leaves an active sequence alone. Play and Restart act on the stored sequence
 * without building one.
 */
#include "framework/animation/AnimationSequence.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace LFramework {

engine::Sequence& AnimationSequence::sequence() {
    InitSequence();
    return _sequence;
}

void AnimationSequence::InitSequence() {
    if (_sequence.isActive()) return;
    _sequence.Kill();
    _sequence = engine::Tweens::NewSequence();
    // Steps call sequence() while adding themselves, which re-enters InitSequence; the new
    // sequence must already be stored and active so that the early return stops a second build.
    for (const auto& step : _steps)
        if (step) step->AddToSequence(*this);
    _sequence.SetAutoKill(_isAutoKill)
        .SetLoops(_loopCount, _loopType)
        .SetDelay(_delay)
        .SetUpdate(_updateType, _isIndependentUpdate)
        .SetTarget(*this);
}

void AnimationSequence::Play() { _sequence.Play(); }

void AnimationSequence::Restart() { _sequence.Restart(true); }

void AnimationSequence::OnEnable() {
    if (_actionOnEnable == ActionOnEnable::None) return;
    InitSequence();
    if (HasFlag(_actionOnEnable, ActionOnEnable::Complete)) _sequence.Complete();
    if (HasFlag(_actionOnEnable, ActionOnEnable::Restart)) _sequence.Restart(true);
    if (HasFlag(_actionOnEnable, ActionOnEnable::PlayFoward)) _sequence.PlayForward();
    if (HasFlag(_actionOnEnable, ActionOnEnable::PlayBackwards)) _sequence.PlayBackwards();
}

void AnimationSequence::OnDisable() {
    if (HasFlag(_actionOnDisable, ActionOnDisable::Pause)) _sequence.Pause();
    if (HasFlag(_actionOnDisable, ActionOnDisable::Kill)) _sequence.Kill();
}

void AnimationSequence::OnDestroy() { _sequence.Kill(); }

engine::RectTransform* AnimationSequence::rectTransform() { return dynamic_cast<engine::RectTransform*>(&transform()); }

engine::Graphic* AnimationSequence::graphic() {
    // A failed lookup is not remembered: null is looked up again on the next call.
    if (_graphic == nullptr) _graphic = gameObject().Get<engine::Graphic>();
    return _graphic;
}

}  // namespace LFramework
