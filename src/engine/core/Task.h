#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"

namespace engine {

/// Cancels the flows that hold its tokens.
class CancellationSource {
public:
    CancellationSource() : _flag(std::make_shared<bool>(false)) {}
    void Cancel() noexcept { *_flag = true; }
    [[nodiscard]] class CancellationToken Token() const;

private:
    friend class CancellationToken;
    std::shared_ptr<bool> _flag;
};

/// Says whether a flow should end: its source was cancelled or its owning object is gone.
class CancellationToken {
public:
    CancellationToken() = default;  // never cancelled
    explicit CancellationToken(const Object& owner) : _owner(owner.handle()), _hasOwner(true) {}
    CancellationToken(const Object& owner, const CancellationSource& source)
        : _flag(source._flag), _owner(owner.handle()), _hasOwner(true) {}

    [[nodiscard]] bool IsCancelled() const noexcept { return (_flag && *_flag) || (_hasOwner && !IsAlive(_owner)); }

private:
    friend class CancellationSource;
    std::shared_ptr<bool> _flag;
    Handle _owner;
    bool _hasOwner = false;
};

inline CancellationToken CancellationSource::Token() const {
    CancellationToken token;
    token._flag = _flag;
    return token;
}

enum class TimeKind { Scaled, Unscaled, Realtime };

namespace detail {

struct PromiseBase;

/// What a suspended flow waits for, checked by the scheduler once per frame (or physics step).
struct WaitCondition {
    enum class Kind { None, Until, Frames, FixedStep, Predicate } kind = Kind::None;
    TimeKind clock = TimeKind::Scaled;
    double until = 0.0;
    std::int64_t frame = 0;
    std::function<bool()> predicate;
};

/// The flows that wait, owned by the application.
class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    void Wait(PromiseBase& promise, WaitCondition condition);
    void Forget(PromiseBase& promise) noexcept;
    /// Resumes the flows whose wait is over and ends those that were cancelled.
    void Poll(bool fixedStep);
    /// Ends `promise` and every flow that awaits it, quietly.
    static void Cancel(PromiseBase& promise) noexcept;

    static Scheduler* current;

private:
    std::vector<PromiseBase*> _waiting;
    std::size_t _holes = 0;
};

struct StateBase {
    bool done = false;
    bool cancelled = false;
    std::exception_ptr error;
    PromiseBase* promise = nullptr;  // while the flow's frame exists
};

struct PromiseBase {
    PromiseBase() = default;
    PromiseBase(const PromiseBase&) = delete;
    PromiseBase& operator=(const PromiseBase&) = delete;
    virtual ~PromiseBase();

    template <class... A>
    void BindFrom(A&... args) {
        ((TryBind(args)), ...);
    }
    template <class X>
    void TryBind(X& arg) {
        using D = std::remove_cvref_t<X>;
        if (bound) return;
        if constexpr (std::is_base_of_v<Object, D>) {
            token = CancellationToken(static_cast<const Object&>(arg));
            bound = true;
        } else if constexpr (std::is_same_v<D, CancellationToken>) {
            token = arg;
            bound = true;
        } else if constexpr (std::is_pointer_v<D> && std::is_base_of_v<Object, std::remove_pointer_t<D>>) {
            if (arg) {
                token = CancellationToken(*arg);
                bound = true;
            }
        }
    }

    [[nodiscard]] bool IsCancelled() const noexcept { return token.IsCancelled(); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept;

    CancellationToken token;
    std::coroutine_handle<> self;
    PromiseBase* parent = nullptr;  // the flow awaiting this one
    PromiseBase* child = nullptr;   // the flow this one awaits
    StateBase* state = nullptr;
    WaitCondition wait;
    std::ptrdiff_t waitIndex = -1;
    bool bound = false;
};

struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> handle) noexcept;
    void await_resume() const noexcept {}
    PromiseBase* promise;
};

template <class T>
struct State : StateBase {
    std::optional<T> value;
};
template <>
struct State<void> : StateBase {};

}  // namespace detail

/// A flow: a C++20 coroutine that runs at once up to its first wait and then on the frame loop.
///
/// A member coroutine of an engine object (or a coroutine whose first argument is one, or is a
/// `CancellationToken`) is owned by it: when the owner is destroyed or the token cancelled, the flow
/// ends quietly at its current wait, and so do the flows that await it. Whoever awaits a flow
/// resumes inside the call in which it ends. Dropping the `Task` does not stop the flow. Pass
/// arguments by value; coroutine lambdas must not capture.
template <class T = void>
class Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;

    [[nodiscard]] bool IsDone() const noexcept { return _state && _state->done; }
    [[nodiscard]] bool IsCancelled() const noexcept { return _state && _state->cancelled; }
    [[nodiscard]] bool valid() const noexcept { return _state != nullptr; }

    /// The result of a finished flow; rethrows what it threw.
    decltype(auto) Result() const {
        if (_state->error) std::rethrow_exception(_state->error);
        if constexpr (!std::is_void_v<T>) return *_state->value;
    }

    /// Ends the flow and its awaiters, quietly.
    void Cancel() noexcept {
        if (_state && _state->promise) detail::Scheduler::Cancel(*_state->promise);
    }

    struct Awaiter {
        std::shared_ptr<detail::State<T>> state;
        bool await_ready() const noexcept { return state->done; }
        template <class P>
        bool await_suspend(std::coroutine_handle<P> awaiting) noexcept {
            detail::PromiseBase& waiter = awaiting.promise();
            if (state->cancelled || !state->promise) {
                detail::Scheduler::Cancel(waiter);
                return true;
            }
            state->promise->parent = &waiter;
            waiter.child = state->promise;
            return true;
        }
        decltype(auto) await_resume() const {
            if (state->error) std::rethrow_exception(state->error);
            if constexpr (!std::is_void_v<T>) return std::move(*state->value);
        }
    };
    Awaiter operator co_await() const noexcept { return Awaiter{_state}; }

    struct PromiseCommon : detail::PromiseBase {
        PromiseCommon() = default;
        template <class... A>
        explicit PromiseCommon(A&... args) {
            BindFrom(args...);
        }
        Task get_return_object() {
            auto shared = std::make_shared<detail::State<T>>();
            shared->promise = this;
            this->state = shared.get();
            self = Handle::from_promise(static_cast<promise_type&>(*this));
            keep = shared;
            return Task(std::move(shared));
        }
        detail::FinalAwaiter final_suspend() noexcept { return {this}; }
        ~PromiseCommon() override {
            if (!keep) return;
            keep->promise = nullptr;
            if (!keep->done) keep->cancelled = true;
        }
        std::shared_ptr<detail::State<T>> keep;
    };

private:
    explicit Task(std::shared_ptr<detail::State<T>> state) : _state(std::move(state)) {}
    std::shared_ptr<detail::State<T>> _state;
};

template <class T>
struct Task<T>::promise_type : Task<T>::PromiseCommon {
    using Task<T>::PromiseCommon::PromiseCommon;
    template <class V>
    void return_value(V&& value) {
        this->keep->value.emplace(std::forward<V>(value));
    }
};

template <>
struct Task<void>::promise_type : Task<void>::PromiseCommon {
    using Task<void>::PromiseCommon::PromiseCommon;
    void return_void() noexcept {}
};

/// Raises a flag of `owner` for as long as a flow runs and lowers it on every way out, a failure
/// included. A flow may end after its owner is gone (a cancelled flow ends at its next wait), and
/// then the flag went with the owner and is left alone.
class RunningFlag {
public:
    RunningFlag(const Object& owner, bool& flag) : _owner(owner.handle()), _flag(flag) { _flag = true; }
    ~RunningFlag() {
        if (IsAlive(_owner)) _flag = false;
    }
    RunningFlag(const RunningFlag&) = delete;
    RunningFlag& operator=(const RunningFlag&) = delete;

private:
    Handle _owner;
    bool& _flag;
};

/// Waits that a flow can `co_await`.
struct WaitAwaiter {
    detail::WaitCondition condition;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> awaiting) {
        detail::Scheduler::current->Wait(awaiting.promise(), std::move(condition));
    }
    void await_resume() const noexcept {}
};

/// Resumes after `seconds` on the given clock (at the earliest in the next frame).
[[nodiscard]] WaitAwaiter Delay(float seconds, TimeKind clock = TimeKind::Scaled);
/// Resumes in the next frame.
[[nodiscard]] WaitAwaiter NextFrame();
[[nodiscard]] WaitAwaiter DelayFrames(int frames);
/// Resumes at the next physics step.
[[nodiscard]] WaitAwaiter NextFixedStep();
/// Resumes in the first frame in which `predicate` holds (checked from the next frame on).
[[nodiscard]] WaitAwaiter WaitUntil(std::function<bool()> predicate);

}  // namespace engine
