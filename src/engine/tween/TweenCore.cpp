/*
 * Turns elapsed time, seeks and a parent sequence's position into Render calls and callbacks.
 * Update, Complete, Goto and GotoFromParent first start the tween, then call MoveTo, which uses
 * Locate to split the old and new positions into loop and local time and renders the stretch
 * between. Callbacks run in the middle of this and may kill or restart the tween, so Update and
 * Finish read its state again afterwards.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"

namespace engine::detail {

namespace {
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// An endless loop that misses many cycles in one frame shows only the last; the rest are counted.
constexpr int kMaxCyclesShown = 2;
}  // namespace

void TweenCore::Fire(const std::function<void()>& fn) const {
    if (fn) Guarded("tween callback", fn);
}

double TweenCore::FullDuration() const { return loops < 0 ? kInfinity : CycleDuration() * loopCount(); }

double TweenCore::Span() { return delay + (loops < 0 ? CycleDuration() : FullDuration()); }

void TweenCore::EnsureStarted() {
    if (started) return;
    // Set before the callbacks, so one that seeks or completes the tween does not start it a
    // second time.
    started = true;
    OnStartup();
    Fire(callbacks.onStart);
    Fire(callbacks.onPlay);
}

void TweenCore::Update(float dt) {
    if (killed || !playing) return;
    if (TargetGone()) return KillSilently();
    dt *= timeScale;
    if (!backwards && delayElapsed < delay) {
        // The delay runs in the tween's own scaled time and its overshoot is played: with delay
        // 0.5 and 0.4 elapsed, a dt of 0.25 moves the tween by 0.15.
        delayElapsed += dt;
        if (delayElapsed < delay) return;
        dt = delayElapsed - delay;
        delayElapsed = delay;
    }
    EnsureStarted();
    const double full = FullDuration();
    MoveTo(std::clamp(position + (backwards ? -dt : dt), 0.0, full));
    Fire(callbacks.onUpdate);
    if (killed) return;
    if (!backwards && position >= full) {
        Finish();
    } else if (backwards && position <= 0.0) {
        playing = false;
        Fire(callbacks.onRewind);
    }
}

void TweenCore::Finish() {
    complete = true;
    playing = false;
    Fire(callbacks.onComplete);
    // onComplete may have called Restart, which clears complete, and such a tween must live on.
    if (autoKill && complete && !killed) Kill(false);
}

// A boundary belongs to the loop being entered. With 3 loops of 2 seconds, position 4 is loop 2 at
// 0 going forwards but loop 1 at 2 going backwards; the final 6 stays in loop 2 at 2.
std::pair<int, double> TweenCore::Locate(double at, bool forward) const {
    const double cycle = CycleDuration();
    if (cycle <= 0.0) return {0, 0.0};
    if (loops >= 0 && at >= FullDuration()) return {loopCount() - 1, cycle};
    int loop = static_cast<int>(std::floor(at / cycle));
    double local = at - loop * cycle;
    if (!forward && local <= 0.0 && loop > 0) {
        --loop;
        local = cycle;
    }
    return {loop, local};
}

void TweenCore::RenderCycle(double from, double to, int loop) {
    // Odd loops run mirrored: in a 2-second cycle, local 0.5 is shown as 1.5.
    if (loopType == LoopType::Yoyo && loop % 2 == 1) {
        const double cycle = CycleDuration();
        from = cycle - from;
        to = cycle - to;
    }
    Render(from, to, loop);
}

void TweenCore::CrossForwards(int fromLoop, double fromLocal, int toLoop, double toLocal) {
    const double cycle = CycleDuration();
    RenderCycle(fromLocal, cycle, fromLoop);
    for (int loop = fromLoop + 1; loop <= toLoop; ++loop) {
        ++completedLoops;
        Fire(callbacks.onStepComplete);
        _fresh = true;  // a new pass: its callbacks at time 0 are due again
        // From loop 0 to loop 5, loops 1 and 2 are only counted, 3 and 4 are shown whole, and 5 up
        // to toLocal.
        if (loop == toLoop) {
            RenderCycle(0.0, toLocal, loop);
        } else if (toLoop - loop <= kMaxCyclesShown) {
            RenderCycle(0.0, cycle, loop);
        }
    }
}

void TweenCore::CrossBackwards(int fromLoop, double fromLocal, int toLoop, double toLocal) {
    const double cycle = CycleDuration();
    RenderCycle(fromLocal, 0.0, fromLoop);
    for (int loop = fromLoop - 1; loop > toLoop; --loop) RenderCycle(cycle, 0.0, loop);
    RenderCycle(cycle, toLocal, toLoop);
    // Going back raises no onStepComplete; the count just drops to the loops still behind.
    completedLoops = toLoop;
}

void TweenCore::MoveTo(double to) {
    const bool forward = to >= position;
    const double cycle = CycleDuration();
    auto [fromLoop, fromLocal] = Locate(position, forward);
    auto [toLoop, toLocal] = Locate(to, forward);
    position = to;
    if (cycle <= 0.0) {
        RenderCycle(0.0, 0.0, 0);
    } else if (fromLoop == toLoop) {
        RenderCycle(fromLocal, toLocal, fromLoop);
    } else if (forward) {
        CrossForwards(fromLoop, fromLocal, toLoop, toLocal);
    } else {
        CrossBackwards(fromLoop, fromLocal, toLoop, toLocal);
    }
    // Locate keeps the end inside the last loop, so CrossForwards has not counted that loop's
    // completion.
    const bool atEnd = loops >= 0 && position >= FullDuration();
    if (atEnd && forward && cycle > 0.0) {
        completedLoops = loopCount();
        Fire(callbacks.onStepComplete);
    }
    if (!atEnd) complete = false;
}

void TweenCore::Play() {
    if (killed || playing) return;
    playing = true;
    if (started) Fire(callbacks.onPlay);
}

void TweenCore::PlayForward() {
    backwards = false;
    Play();
}

void TweenCore::PlayBackwards() {
    backwards = true;
    Play();
}

void TweenCore::Restart(bool includeDelay) {
    if (killed) return;
    backwards = false;
    if (started) MoveTo(0.0);
    position = 0.0;
    completedLoops = 0;
    complete = false;
    // Must follow MoveTo, since rendering can clear it.
    _fresh = true;
    delayElapsed = includeDelay ? 0.0f : delay;
    // Play returns early while playing is set, so it is cleared to let onPlay fire.
    playing = false;
    Play();
}

void TweenCore::Rewind() {
    if (killed) return;
    if (started) MoveTo(0.0);
    position = 0.0;
    completedLoops = 0;
    complete = false;
    _fresh = true;
    delayElapsed = 0.0f;
    playing = false;
    Fire(callbacks.onRewind);
}

void TweenCore::Complete() {
    if (killed || loops < 0) return;  // an endless tween has no end to jump to
    delayElapsed = delay;
    EnsureStarted();
    MoveTo(FullDuration());
    Finish();
}

void TweenCore::Goto(double to, bool andPlay) {
    if (killed) return;
    delayElapsed = delay;
    EnsureStarted();
    MoveTo(std::clamp(to, 0.0, FullDuration()));
    playing = andPlay;
    if (loops >= 0 && position >= FullDuration()) Finish();
}

void TweenCore::Kill(bool completeFirst) {
    if (killed) return;
    if (completeFirst && !complete && loops >= 0) {
        autoKill = false;  // Finish must not kill it before we do
        Complete();
    }
    // Set before the callbacks, so a Kill from onKill returns at once.
    killed = true;
    playing = false;
    OnKilled();
    Fire(callbacks.onKill);
}

void TweenCore::KillSilently() noexcept {
    killed = true;
    playing = false;
}

void TweenCore::GotoFromParent(double local) {
    if (killed) return;
    if (TargetGone()) return KillSilently();
    // Until its delay has passed the start values stay unread, so they pick up what earlier tweens
    // in the sequence left behind.
    if (local < delay && !started) return;
    const double full = loops < 0 ? CycleDuration() : FullDuration();
    const double to = std::clamp(local - delay, 0.0, full);
    const bool wasStarted = started;
    EnsureStarted();
    // Not shown again where it already stands: a tween waiting for its turn must not overwrite
    // what an earlier one on the same value is doing.
    if (wasStarted && to == position && !_fresh) return;
    MoveTo(to);
    Fire(callbacks.onUpdate);
    // Finish is not used here: its auto-kill would stop the tween from being shown in the
    // sequence's next loop.
    if (to >= full && !complete) {
        complete = true;
        Fire(callbacks.onComplete);
    }
}

}  // namespace engine::detail
