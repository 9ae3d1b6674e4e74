#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo, Incremental };
/// Which clock drives a tween: every frame (scaled or unscaled), each physics step, or only the
/// caller through `ManualUpdate`.
enum class UpdateType { Normal, Late, Fixed, Manual };

namespace detail {

struct TweenCallbacks {
    std::function<void()> onStart, onPlay, onUpdate, onStepComplete, onComplete, onKill, onRewind;
};

/// The timeline shared by tweens and sequences: delay, loops, direction, play state and the
/// callbacks. A position runs over every loop, 0..loops x cycle; `Render` shows one cycle's time.
class TweenCore {
public:
    TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    virtual ~TweenCore() = default;

    float delay = 0.0f;  // seconds before the first play
    int loops = 1;       // 0 and 1 play once, -1 for ever
    LoopType loopType = LoopType::Restart;
    UpdateType updateType = UpdateType::Normal;
    bool ignoreTimeScale = false;
    float timeScale = 1.0f;
    bool autoKill = true;
    Ease ease = Ease::OutQuad;
    EaseCurve customEase;
    bool relative = false;
    Handle target;
    bool hasTarget = false;
    TweenCallbacks callbacks;

    bool killed = false;
    bool playing = true;
    bool started = false;
    bool complete = false;
    bool backwards = false;
    bool nested = false;  // owned by a sequence, no longer by the manager
    float delayElapsed = 0.0f;
    double position = 0.0;
    int completedLoops = 0;

    /// Advances by `dt` seconds of its clock (before its own time scale).
    void Update(float dt);
    void Play();
    void Pause() { playing = false; }
    void PlayForward();
    void PlayBackwards();
    void Restart(bool includeDelay);
    void Rewind();
    void Complete();
    void Goto(double to, bool andPlay);
    void Kill(bool completeFirst);
    /// Killed without callbacks: its target is gone and nothing of it may run any more.
    void KillSilently() noexcept;
    [[nodiscard]] bool TargetGone() const noexcept { return hasTarget && !IsAlive(target); }

    [[nodiscard]] virtual double CycleDuration() const = 0;
    [[nodiscard]] int loopCount() const noexcept { return loops == 0 ? 1 : loops; }
    /// Every loop; infinite for endless loops.
    [[nodiscard]] double FullDuration() const;
    /// The time a sequence gives it: its delay and its loops (an endless one counts once).
    [[nodiscard]] double Span();
    /// Shows the nested tween at `local` seconds from its place in the parent sequence.
    void GotoFromParent(double local);

protected:
    /// Reads start values, once, when the tween first plays.
    virtual void OnStartup() {}
    /// Shows cycle time `to` having come from `from`, in loop `loop`.
    virtual void Render(double from, double to, int loop) = 0;
    /// What a kill takes down with it (a sequence's children).
    virtual void OnKilled() noexcept {}
    void Fire(const std::function<void()>& fn) const;
    bool _fresh = true;  // at the start of a pass: callbacks at time 0 are still due

private:
    void EnsureStarted();
    void MoveTo(double to);
    void CrossForwards(int fromLoop, double fromLocal, int toLoop, double toLocal);
    void CrossBackwards(int fromLoop, double fromLocal, int toLoop, double toLocal);
    void RenderCycle(double from, double to, int loop);
    [[nodiscard]] std::pair<int, double> Locate(double at, bool forward) const;
    void Finish();
};

/// A sequence: nested tweens placed on its timeline, and callbacks at points of it.
class SequenceCore final : public TweenCore {
public:
    struct Item {
        std::shared_ptr<TweenCore> tween;
        double start = 0.0;
    };
    struct Call {
        double time = 0.0;
        std::function<void()> fn;
    };

    void Insert(double at, std::shared_ptr<TweenCore> tween);
    void Append(std::shared_ptr<TweenCore> tween) { Insert(_duration, std::move(tween)); }
    void Join(std::shared_ptr<TweenCore> tween) { Insert(_lastStart, std::move(tween)); }
    void AppendInterval(double seconds) { _duration += seconds; }
    void InsertCallback(double at, std::function<void()> fn);

    [[nodiscard]] double CycleDuration() const override { return _duration; }

protected:
    void Render(double from, double to, int loop) override;
    void OnKilled() noexcept override;

private:
    void FireCalls(double from, double to, bool forward);

    std::vector<Item> _items;
    std::vector<Call> _calls;
    double _duration = 0.0;
    double _lastStart = 0.0;
};

}  // namespace detail
}  // namespace engine
