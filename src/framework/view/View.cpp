/*
 * Runs a view's open, show, hide and close as coroutines over one shared sequence. Each run renews
 * the cancellation token, makes sure the sequence exists, raises its start event and locks input;
 * it then plays the sequence and waits, or jumps to the end state when the duration is zero. Awake
 * has to come first, because it fetches the canvas group used for locking.
 */
#include "framework/view/View.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/view/ViewExtra.h"
#include "framework/view/ViewTransition.h"

namespace LFramework {

engine::Task<> WaitUnscaled(engine::CancellationToken token, float seconds) {
    (void)token;  // binds the flow: a cancelled token ends the wait quietly
    co_await engine::Delay(seconds, engine::TimeKind::Unscaled);
}

void View::Awake() {
    _canvasGroup = gameObject().Get<engine::CanvasGroup>();
    if (_canvasGroup == nullptr) _canvasGroup = &gameObject().Add<engine::CanvasGroup>();
    GetTransitionEntities();
}

void View::OnDestroy() {
    _cancelToken.Cancel();
    _sequence.Kill();
}

void View::GetTransitionEntities() {
    _transitionEntities.clear();
    for (ViewTransitionEntity* entity : gameObject().GetAllInChildren<ViewTransitionEntity>(true))
        _transitionEntities.emplace_back(entity);
}

bool View::interactable() const { return _canvasGroup->interactable(); }
void View::SetInteractable(bool on) { _canvasGroup->SetInteractable(on); }

void View::Open() { (void)ProcessOpen(false); }
void View::Close() { (void)ProcessClose(false); }

void View::Block() {
    _blocked = true;
    SetInteractable(false);
    if (_hideOnBlock) (void)ProcessClose(true);
}

void View::Reveal() {
    _blocked = false;
    if (_closing) return;
    SetInteractable(true);
    if (_hideOnBlock) (void)ProcessOpen(true);
}

// The old source is cancelled before it is replaced, so a wait still in progress cannot carry on
// beside the next transition.
engine::CancellationToken View::RenewCancellation() {
    _cancelToken.Cancel();
    _cancelToken = engine::CancellationSource();
    return engine::CancellationToken(*this, _cancelToken);
}

void View::EnsureSequence() {
    if (_sequence.valid()) return;
    _sequence = engine::Tweens::NewSequence();
    _sequence.SetUpdate(true).SetAutoKill(false).SetTarget(*this).Pause();
    // Entities that are gone are dropped first, so the empty test below counts only live ones.
    std::erase_if(_transitionEntities, [](const auto& e) { return !e; });
    if (_extras.empty() && _transitionEntities.empty()) {
        _sequence.AppendInterval(1.0f);  // still a timeline of one unit, so the waits keep their length
        return;
    }
    for (const auto& extra : _extras)
        if (extra) extra->Apply(*this);
    for (const auto& entity : _transitionEntities) entity->Apply(*this);
}

engine::Task<> View::ProcessOpen(bool isShow) {
    if (_closing) co_return;
    const engine::CancellationToken token = RenewCancellation();
    EnsureSequence();
    (isShow ? _onShowStart : _onOpenStart).Raise();
    gameObject().SetActive(true);
    SetInteractable(false);
    if (_openDuration > 0.0f) {
        // With 0.3 seconds the scale is about 3.33, so one unit of the timeline passes in 0.3
        // seconds.
        _sequence.SetTimeScale(1.0f / _openDuration);
        _sequence.Complete();
        _sequence.Restart(true);
        _sequence.Play();
        co_await WaitUnscaled(token, _openDuration);
    } else {
        _sequence.Complete();
    }
    (isShow ? _onShowEnd : _onOpenEnd).Raise();
    SetInteractable(!_blocked);
}

engine::Task<> View::ProcessClose(bool isHiding) {
    if (_closing) co_return;
    // Set before the start event, so a listener that calls Close again returns at once. A hide
    // leaves it unset, since Reveal must be able to show the view again.
    if (!isHiding) _closing = true;
    const engine::CancellationToken token = RenewCancellation();
    EnsureSequence();
    (isHiding ? _onHideStart : _onCloseStart).Raise();
    SetInteractable(false);
    if (_closeDuration > 0.0f) {
        _sequence.SetTimeScale(1.0f / _closeDuration);
        // Jumps to the end first, so the reverse run covers the whole unit even when it interrupts
        // an opening.
        _sequence.Complete();
        _sequence.PlayBackwards();
        co_await WaitUnscaled(token, _closeDuration);
    } else {
        _sequence.Rewind();
    }
    if (isHiding) {
        _onHideEnd.Raise();
        gameObject().SetActive(false);
    } else {
        // The view does not destroy itself; ViewContainer releases it from this event, so nothing
        // here touches the view afterwards.
        _onCloseEnd.Raise();
    }
}

}  // namespace LFramework
