/*
 * Plays short messages and a race countdown over the game. `Awake` builds the fade and pulse
 * tweens once, paused, and each message replays them. A push first goes through `Begin`, which
 * cancels the earlier run and shows the object, and then `Run` plays the chosen entrance, holds
 * and fades out. All runs share the same tweens, so only one may be active at a time. The
 * countdown is a flow of its own and uses none of this.
 */
#include "game/hud/Announcement.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace Game {
namespace {

engine::Tween Fade(engine::CanvasGroup* group, float from, float to, float seconds, engine::Ease ease) {
    // The callbacks hold a checked reference, so a tween that outlives the group does nothing.
    engine::Ref<engine::CanvasGroup> ref = group;
    return engine::Tweens::To([ref] { return ref ? ref->alpha() : 0.0f; },
                              [ref](float a) {
                                  if (ref) ref->SetAlpha(a);
                              },
                              to, seconds)
        .ChangeStartValue(from)
        .SetEase(ease)
        .SetAutoKill(false)
        .SetTarget(*group);
}

}  // namespace

void Announcement::Awake() {
    auto* group = gameObjectCached().Get<engine::CanvasGroup>();
    if (group == nullptr) group = &gameObjectCached().Add<engine::CanvasGroup>();
    _tweenFadeIn = Fade(group, 0.0f, 1.0f, _fadeInDuration, _fadeInEase);
    _tweenFadeIn.Pause();
    engine::Ref<engine::GameObject> self = &gameObjectCached();
    _tweenFadeOut = Fade(group, 1.0f, 0.0f, _fadeOutDuration, _fadeOutEase);
    // Deactivates the object only when the fade reaches its end; a fade cut short by a new message
    // must not get here.
    _tweenFadeOut.OnComplete([self] {
        if (self) self->SetActive(false);
    });
    _tweenFadeOut.Pause();
    if (_txtMain) {
        // One pulse is two loops, so each takes half the time: 0.3 s gives 0.15 s out and 0.15 s
        // back.
        _tweenScale = engine::Tweens::Scale(_txtMain->transform(), _scaleValue, _scaleDuration * 0.5f)
                          .ChangeStartValue(engine::Vector3(1.0f))
                          .SetLoops(2, engine::LoopType::Yoyo)
                          .SetEase(_scaleEase)
                          .SetAutoKill(false)
                          .SetTarget(*_txtMain);
        _tweenScale.Pause();
    }
}

void Announcement::Start() { gameObjectCached().SetActive(false); }

void Announcement::OnDestroy() {
    // With auto-kill off these tweens stay after they complete, so they are ended here.
    _tweenFadeIn.Kill();
    _tweenFadeOut.Kill();
    _tweenScale.Kill();
    _cts.Cancel();
}

engine::CancellationToken Announcement::Begin(const std::string& msg) {
    _cts.Cancel();  // the earlier message's waits end here
    _cts = engine::CancellationSource();
    // A fade still playing would dim the new message and then hide the object through its
    // completion callback.
    _tweenFadeOut.Pause();
    gameObjectCached().SetActive(true);
    if (_txtMain) _txtMain->SetText(msg);
    return engine::CancellationToken(*this, _cts);
}

// `Begin` is evaluated as an argument, so the old run is cancelled before the new one touches the
// shared tweens.
void Announcement::PushMessageScale(std::string msg) { Run(Begin(msg), *this, Entry::Scale); }
void Announcement::PushMesseage(std::string msg) { Run(Begin(msg), *this, Entry::Plain); }
void Announcement::PushMessageFadeIn(std::string msg) { Run(Begin(msg), *this, Entry::FadeIn); }

// With the default times a plain message lasts 1.0 + 0.3 = 1.3 s, and the two other entrances add
// 0.3 s each.
engine::Task<> Announcement::Run(engine::CancellationToken token, Announcement& self, Entry entry) {
    (void)token;  // owns the flow
    if (entry == Entry::Scale) {
        self._tweenFadeIn.Restart();
        // Jumps to the end of the fade-in, which puts the opacity at 1 before the pulse starts.
        self._tweenFadeIn.Complete();
        self._tweenScale.Restart();
        co_await self._tweenScale.AwaitCompletion();
    } else {
        // An interrupted pulse may have left the text enlarged.
        self._tweenScale.Restart();
        self._tweenScale.Pause();  // back at scale 1
        self._tweenFadeIn.Restart();
        if (entry == Entry::Plain) {
            self._tweenFadeIn.Complete();
            self._tweenFadeIn.Pause();
        } else {
            co_await self._tweenFadeIn.AwaitCompletion();
        }
    }
    co_await engine::Delay(self._fadeOutDelay);
    self._tweenFadeOut.Restart();
    co_await self._tweenFadeOut.AwaitCompletion();
}

engine::Task<> Announcement_Coundown::Countdown() {
    gameObject().SetActive(true);
    if (_animCountdown) _animCountdown->sequence().Complete();
    for (int i = 3; i >= 1; --i) {
        if (_txtCountdown) _txtCountdown->SetText(std::to_string(i));
        if (_animCountdown) _animCountdown->Restart();
        co_await engine::Delay(1.0f);
    }
    if (_txtCountdown) _txtCountdown->SetText("GO!");
    if (_animEnd) _animEnd->Restart();
    co_await engine::Delay(0.5f);
}

}  // namespace Game
