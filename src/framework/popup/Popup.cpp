/*
 * Runs a popup's life on one tween sequence and builds the animation parts that sit on it.
 * Enabling puts the popup on the stack, builds the sequence if there is none yet and plays it
 * forwards; closing plays the same sequence backwards. `_isOpening` tells the sequence's two
 * callbacks which end counts. The end of a close deactivates or destroys the object, and it is the
 * resulting `OnDisable` that leaves the stack and raises `_onCloseEnd`.
 */
#include "framework/popup/Popup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/popup/PopupManager.h"
#include "framework/view/Dimmer.h"

namespace LFramework {

void Popup::Awake() {
    _canvasGroup = gameObject().Get<engine::CanvasGroup>();
    if (_canvasGroup == nullptr) _canvasGroup = &gameObject().Add<engine::CanvasGroup>();
}

void Popup::OnEnable() {
    PopupManager::PushToStack(*this);
    _isOpening = true;
    _isEnabled = true;
    // Raised before the sequence exists on a first open, so the dimmer's listener, added while the
    // sequence is built, first hears this on a re-open.
    _onOpenStart.Raise();
    EnsureSequence();
    // Interactability is left alone: a new popup keeps its template's, a re-opened one stays
    // locked from its last close until this open ends.
    _sequence.SetTimeScale(1.0f);
    _sequence.Restart(true);
    _sequence.Play();
}

void Popup::OnDisable() {
    PopupManager::PopFromStack(*this);
    // Tied to the disable, not to the close animation, so a popup deactivated from elsewhere
    // raises it too, without a close start.
    _onCloseEnd.Raise();
}

// The sequence is built without auto-kill and its callbacks capture `this`, so it has to end with
// the popup.
void Popup::OnDestroy() { _sequence.Kill(); }

void Popup::Update() {
    if (_isLocked || !_isEnabled) return;
    if (engine::Input::Get().backPressed()) ProcessClose();
}

void Popup::Close() {
    if (!_isLocked) ProcessClose();
}

// Skips the lock only: a request made while the sequence plays is still dropped.
void Popup::CloseForced() { ProcessClose(); }

void Popup::SetupRectTransform() {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&transform())) rect->StretchByParent();
}

void Popup::ProcessClose() {
    if (_sequence.isPlaying()) return;  // dropped, not queued, while it animates
    // Must come before playing backwards, since the rewind callback ends the close only when this
    // is false.
    _isOpening = false;
    _canvasGroup->SetInteractable(false);
    _onCloseStart.Raise();
    // The timeline is laid out in open seconds, so its speed is scaled to fit the close: 0.2 s
    // open and 0.4 s close give 0.5, and 0.2 s of timeline takes 0.4 s. A zero duration leaves the
    // scale at the 1 set on opening, which avoids a division by zero or a standstill.
    if (_openDuration > 0.0f && _closeDuration > 0.0f) _sequence.SetTimeScale(_openDuration / _closeDuration);
    _sequence.PlayBackwards();
}

void Popup::EnsureSequence() {
    // Animations are applied once per sequence; a re-opened popup replays the same tweens and
    // keeps the same dimmer.
    if (_sequence.valid()) return;
    _sequence = engine::Tweens::NewSequence();
    _sequence.SetUpdate(true).SetAutoKill(false).SetTarget(*this).Pause();
    if (_animations.empty()) {
        // Gives a popup without animations a timeline to play; an open duration of 0 still yields
        // 0.05 s.
        _sequence.AppendInterval(std::max(_openDuration, 0.05f));
    } else {
        for (const auto& animation : _animations)
            if (animation) animation->Apply(*this, _sequence);
    }
    // Forwards the end of the timeline ends an open; backwards its start ends a close.
    _sequence.OnStepComplete([this] {
        if (_isOpening) OnStepComplete();
    });
    _sequence.OnRewind([this] {
        if (!_isOpening) OnStepComplete();
    });
}

void Popup::OnStepComplete() {
    if (_isOpening) {
        _onOpenEnd.Raise();
        // Unlocks input after the open-end listeners have run.
        _canvasGroup->SetInteractable(true);
    } else if (_deactiveOnClosed) {
        gameObject().SetActive(false);
    } else {
        engine::Destroy(gameObject());
    }
}

engine::Tween PopupAnimation::GetTween(Popup& /*popup*/, float /*duration*/) { return {}; }

// Turns the fractions into seconds: an open of 0.2 s with range 0.25 to 0.75 gives a 0.1 s tween
// inserted at 0.05 s. An empty or reversed range still gets 0.01 s, and a negative start becomes
// 0.
void PopupAnimation::Apply(Popup& popup, engine::Sequence& sequence) {
    const float open = popup.openDuration();
    const float duration = std::max(open * (_durationRange.y - _durationRange.x), 0.01f);
    const float start = open * _durationRange.x;
    const engine::Tween tween = GetTween(popup, duration);
    if (!tween.valid()) return;
    sequence.Insert(start > 0.0f ? start : 0.0f, tween);
}

PopupAnimationBackground::PopupAnimationBackground(Fields fields) : PopupAnimationBackgroundFields(fields) {
    _displayName = "Background";
    // Base and fields struct both have a `_durationRange`; `Apply` reads the base's, so the
    // configured one is copied there.
    PopupAnimation::_durationRange = PopupAnimationBackgroundFields::_durationRange;
}

engine::Tween PopupAnimationBackground::GetTween(Popup& popup, float duration) {
    engine::GameObject& background = CreateDimmer(popup.gameObject(), _sprite, _color);
    _objBG = &background;
    engine::Ref<engine::GameObject> bg = &background;
    const bool keep = popup.deactiveOnClosed();
    // The dimmer shares the popup's fate: hidden with one that is kept, destroyed otherwise. The
    // reference is checked because the dimmer may be gone first.
    popup.onCloseEnd().Add(background, [bg, keep] {
        if (!bg) return;
        if (keep) {
            bg->SetActive(false);
        } else {
            engine::Destroy(*bg);
        }
    });
    popup.onOpenStart().Add(background, [bg, keep] {
        if (bg && keep) bg->SetActive(true);
    });
    if (_closeOnClick) {
        engine::Ref<Popup> target = &popup;
        background.Add<engine::Button>().onClick.Add(background, [target] {
            if (target) target->Close();  // a locked popup ignores it
        });
    }
    return FadeDimmer(background, _color.a, duration);
}

PopupAnimationFade::PopupAnimationFade(engine::Vector2 durationRange) {
    _displayName = "Fade";
    _durationRange = durationRange;
}

engine::Tween PopupAnimationFade::GetTween(Popup& popup, float duration) {
    engine::Ref<engine::CanvasGroup> group = popup.canvasGroup();
    if (!group) return {};
    // Both lambdas test the reference, so a group destroyed in mid-fade is left alone. The start
    // value is set to 0 whatever alpha the group has.
    return engine::Tweens::To([group] { return group ? group->alpha() : 0.0f; },
                              [group](float a) {
                                  if (group) group->SetAlpha(a);
                              },
                              1.0f, duration)
        .ChangeStartValue(0.0f)
        .SetTarget(*group);
}

PopupAnimationScale::PopupAnimationScale(Fields fields) : PopupAnimationScaleFields(std::move(fields)) {
    _displayName = "Scale";
    PopupAnimation::_durationRange = PopupAnimationScaleFields::_durationRange;
}

engine::Tween PopupAnimationScale::GetTween(Popup& popup, float duration) {
    engine::Transform& target = _target ? *_target : popup.transform();
    return engine::Tweens::Scale(target, _scaleEnd, duration)
        .ChangeStartValue(engine::Vector3(_scaleStart))
        .SetEase(_ease);
}

}  // namespace LFramework
