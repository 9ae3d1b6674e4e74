/*
 * Shows and hides a popup by scaling its content over several frames. Show and Hide flip the shown
 * flag at once, then start the one animation task; cancelling the previous task first keeps two
 * zooms from fighting over the scale. The root goes active before a zoom-in and inactive once a
 * zoom-out ends.
 */
#include "sdk/popups/PopupBase.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

namespace Quoril {

void PopupBase::Awake() { RestHidden(); }

void PopupBase::RestHidden() {
    if (engine::GameObject* r = root.Get(); r && r->activeSelf()) r->SetActive(false);
    SetScale(hideEndScale);
    _isShown = false;
}

void PopupBase::SetScale(float scale) {
    if (engine::GameObject* p = popup.Get()) p->transform().SetLocalScale(engine::Vector3(scale));
}

float PopupBase::popupScale() const {
    const engine::GameObject* p = popup.Get();
    return p ? p->transform().localScale().x : 1.0f;
}

void PopupBase::Show() {
    if (_isShown && !restartOnShow) return;
    _isShown = true;
    // Set before the root goes active, so the content doesn't appear at its old scale.
    SetScale(showStartScale);
    if (engine::GameObject* r = root.Get()) r->SetActive(true);
    StartAnim(showStartScale, 1.0f, animDuration, [this] { OnShown(); });
}

void PopupBase::Hide() {
    if (!_isShown) return;
    _isShown = false;
    // Starts from the current scale, so hiding halfway through a zoom-in doesn't jump.
    StartAnim(popupScale(), hideEndScale, animDuration, [this] {
        OnHidden();
        if (engine::GameObject* r = root.Get()) r->SetActive(false);
    });
}

// Drops the running zoom together with its completion step; this path calls neither OnShown nor
// OnHidden.
void PopupBase::ForceHideImmediate() {
    _animRoutine.Cancel();
    _isShown = false;
    SetScale(hideEndScale);
    if (engine::GameObject* r = root.Get()) r->SetActive(false);
}

void PopupBase::StartAnim(float from, float to, float duration, std::function<void()> onComplete) {
    _animRoutine.Cancel();
    _animRoutine = CoScale(from, to, duration, std::move(onComplete));
}

engine::Task<> PopupBase::CoScale(float from, float to, float duration, std::function<void()> onComplete) {
    for (float t = 0.0f; t < duration;) {
        const engine::Time& time = engine::GetTime();
        t += useUnscaledTime ? time.unscaledDeltaTime() : time.deltaTime();
        // From 0.85 to 1 at half time, p is 0.5, the eased value 0.75 and the scale 0.9625. A
        // duration of 0 skips the loop, and with it this division.
        const float p = std::clamp(t / duration, 0.0f, 1.0f);
        SetScale(from + (to - from) * EaseOutQuad(p));
        co_await engine::NextFrame();
    }
    SetScale(to);
    if (onComplete) onComplete();
}

}  // namespace Quoril
