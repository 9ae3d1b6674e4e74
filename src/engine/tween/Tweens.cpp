/*
 * Creates sequences and hands new cores to the application's TweenManager, which drives them.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Application.h"
#include "engine/tween/TweenManager.h"

namespace engine {

void detail::RegisterTween(const std::shared_ptr<TweenCore>& tween) { AppStore<TweenManager>().Add(tween); }

namespace Tweens {

Sequence NewSequence() {
    auto core = std::make_shared<detail::SequenceCore>();
    detail::RegisterTween(core);
    return Sequence(core);
}

Tween DelayedCall(float seconds, std::function<void()> fn, bool ignoreTimeScale) {
    Sequence call = NewSequence();
    // The callback lands at the end of the interval, the sequence's length so far: 2 seconds in
    // for a delay of 2.
    call.AppendInterval(seconds).AppendCallback(std::move(fn)).SetUpdate(UpdateType::Normal, ignoreTimeScale);
    return call;
}

}  // namespace Tweens
}  // namespace engine
