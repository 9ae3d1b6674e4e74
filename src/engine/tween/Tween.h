#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/tween/TweenerCore.h"

namespace engine {

/// What every tween handle can do and tell, whatever it tweens. A handle is cheap to copy and
/// shares its tween; an empty handle, or one whose tween was killed, ignores every call.
class TweenBase {
public:
    TweenBase() = default;

    [[nodiscard]] bool valid() const noexcept { return _core != nullptr; }
    explicit operator bool() const noexcept { return valid(); }

    void Play() const { Call(&detail::TweenCore::Play); }
    void Pause() const { Call(&detail::TweenCore::Pause); }
    void PlayForward() const { Call(&detail::TweenCore::PlayForward); }
    void PlayBackwards() const { Call(&detail::TweenCore::PlayBackwards); }
    /// Back to the start and playing; with `includeDelay` the delay is waited again.
    void Restart(bool includeDelay = true) const {
        if (_core) _core->Restart(includeDelay);
    }
    /// Back to the start, paused.
    void Rewind() const { Call(&detail::TweenCore::Rewind); }
    /// Jumps to the end (callbacks on the way run).
    void Complete() const { Call(&detail::TweenCore::Complete); }
    /// Jumps to `seconds` (over every loop, delay excluded).
    void Goto(float seconds, bool andPlay = false) const {
        if (_core) _core->Goto(seconds, andPlay);
    }
    void Kill(bool complete = false) const {
        if (_core) _core->Kill(complete);
    }
    /// Advances by `dt` seconds whatever its update type; for tweens driven by their owner.
    void ManualUpdate(float dt) const {
        if (_core) _core->Update(dt);
    }

    [[nodiscard]] bool isActive() const noexcept { return _core && !_core->killed; }
    [[nodiscard]] bool isPlaying() const noexcept { return isActive() && _core->playing; }
    [[nodiscard]] bool isComplete() const noexcept { return _core && _core->complete; }
    [[nodiscard]] int completedLoops() const noexcept { return _core ? _core->completedLoops : 0; }
    /// Seconds played, delay excluded: over every loop, or within the current one.
    [[nodiscard]] float Elapsed(bool includeLoops = true) const;
    /// One cycle, or every loop (infinite for endless loops).
    [[nodiscard]] float Duration(bool includeLoops = true) const;
    [[nodiscard]] float delay() const noexcept { return _core ? _core->delay : 0.0f; }

    /// A wait for a flow: `co_await tween.AwaitCompletion();` resumes in the first frame after it
    /// completed or was killed (killed counts, so a flow never hangs on a dead tween).
    [[nodiscard]] WaitAwaiter AwaitCompletion() const;

    [[nodiscard]] const std::shared_ptr<detail::TweenCore>& core() const noexcept { return _core; }
    friend bool operator==(const TweenBase& a, const TweenBase& b) noexcept { return a._core == b._core; }

protected:
    explicit TweenBase(std::shared_ptr<detail::TweenCore> core) : _core(std::move(core)) {}
    void Call(void (detail::TweenCore::*fn)()) const {
        if (_core) ((*_core).*fn)();
    }
    std::shared_ptr<detail::TweenCore> _core;
};

/// The chainable settings, returning the handle's own type so that chains keep their type.
template <class Self>
class TweenSettings : public TweenBase {
public:
    using TweenBase::TweenBase;

    Self& SetDelay(float seconds) {
        return Apply([&](auto& c) { c.delay = seconds; });
    }
    /// 0 and 1 play once; -1 loops for ever.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Apply([&](auto& c) {
            c.loops = loops;
            c.loopType = type;
        });
    }
    Self& SetEase(Ease ease) {
        return Apply([&](auto& c) { c.ease = ease; });
    }
    Self& SetEase(EaseCurve curve) {
        return Apply([&](auto& c) {
            c.ease = Ease::Custom;
            c.customEase = std::move(curve);
        });
    }
    Self& SetUpdate(UpdateType type, bool ignoreTimeScale = false) {
        return Apply([&](auto& c) {
            c.updateType = type;
            c.ignoreTimeScale = ignoreTimeScale;
        });
    }
    Self& SetUpdate(bool ignoreTimeScale) { return SetUpdate(UpdateType::Normal, ignoreTimeScale); }
    Self& SetAutoKill(bool autoKill) {
        return Apply([&](auto& c) { c.autoKill = autoKill; });
    }
    Self& SetTimeScale(float scale) {
        return Apply([&](auto& c) { c.timeScale = scale; });
    }
    /// Ties the tween to an object: when the object is destroyed the tween is killed silently.
    Self& SetTarget(const Object& target) {
        return Apply([&](auto& c) {
            c.target = target.handle();
            c.hasTarget = true;
        });
    }

    Self& OnStart(std::function<void()> fn) {
        return Apply([&](auto& c) { c.callbacks.onStart = std::move(fn); });
    }
    Self& OnPlay(std::function<void()> fn) {
        return Apply([&](auto& c) { c.callbacks.onPlay = std::move(fn); });
    }
    Self& OnUpdate(std::function<void()> fn) {
        return Apply([&](auto& c) { c.callbacks.onUpdate = std::move(fn); });
    }
    Self& OnStepComplete(std::function<void()> fn) {
        return Apply([&](auto& c) { c.callbacks.onStepComplete = std::move(fn); });
    }
    Self& OnComplete(std::function<void()> fn) {
        return Apply([&](auto& c) { c.callbacks.onComplete = std::move(fn); });
    }
    Self& OnKill(std::function<void()> fn) {
        return Apply([&](auto& c) { c.callbacks.onKill = std::move(fn); });
    }
    Self& OnRewind(std::function<void()> fn) {
        return Apply([&](auto& c) { c.callbacks.onRewind = std::move(fn); });
    }

private:
    template <class Fn>
    Self& Apply(Fn&& fn) {
        if (_core) fn(*_core);
        return static_cast<Self&>(*this);
    }
};

/// A handle to any tween or sequence.
class Tween final : public TweenSettings<Tween> {
public:
    Tween() = default;
    Tween(const TweenBase& other) : TweenSettings(other.core()) {}  // NOLINT(google-explicit-constructor)
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : TweenSettings(std::move(core)) {}
};

/// A tween of a value of type T, which can also be given its start.
template <class T>
class TweenTo final : public TweenSettings<TweenTo<T>> {
public:
    TweenTo() = default;
    explicit TweenTo(std::shared_ptr<detail::TweenerCore<T>> core) : TweenSettings<TweenTo<T>>(core), _typed(core) {}

    /// Plays from `value` to the target's value at first play (the given end is ignored).
    TweenTo& From(const T& value, bool relative = false) {
        if (_typed) {
            _typed->isFrom = true;
            _typed->start = value;
            _typed->relative = relative;
        }
        return *this;
    }
    /// Starts from `value` instead of reading it at first play.
    TweenTo& ChangeStartValue(const T& value) {
        if (_typed) {
            _typed->start = value;
            _typed->hasStart = true;
        }
        return *this;
    }

private:
    std::shared_ptr<detail::TweenerCore<T>> _typed;
};

/// Tweens, intervals and callbacks on one timeline.
class Sequence final : public TweenSettings<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::SequenceCore> core) : TweenSettings(core), _sequence(std::move(core)) {}

    /// At the end.
    Sequence& Append(const TweenBase& tween) {
        return Do([&](auto& s) { s.Append(tween.core()); });
    }
    /// Together with the item added last.
    Sequence& Join(const TweenBase& tween) {
        return Do([&](auto& s) { s.Join(tween.core()); });
    }
    Sequence& Insert(float at, const TweenBase& tween) {
        return Do([&](auto& s) { s.Insert(at, tween.core()); });
    }
    Sequence& AppendInterval(float seconds) {
        return Do([&](auto& s) { s.AppendInterval(seconds); });
    }
    Sequence& AppendCallback(std::function<void()> fn) {
        return Do([&](auto& s) { s.InsertCallback(s.CycleDuration(), std::move(fn)); });
    }
    Sequence& InsertCallback(float at, std::function<void()> fn) {
        return Do([&](auto& s) { s.InsertCallback(at, std::move(fn)); });
    }

private:
    template <class Fn>
    Sequence& Do(Fn&& fn) {
        if (_sequence && !_sequence->killed) fn(*_sequence);
        return *this;
    }
    std::shared_ptr<detail::SequenceCore> _sequence;
};

}  // namespace engine
