/*
 * Runs coroutine flows that wait for a time, a frame, a fixed step or a predicate. The wait
 * functions build a condition, the scheduler stores it with the suspended promise, and each poll
 * resumes the flows whose condition is met. Promises link to the flow they await and the flow
 * awaiting them; cancellation, failure and completion all follow or cut these links. Polling walks
 * the list by index while flows add and drop waits, so dropped entries become null holes and are
 * compacted only afterwards.
 */
#include "engine/core/Task.h"

#include <algorithm>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine {
namespace detail {

Scheduler* Scheduler::current = nullptr;

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() {
    // End what still waits, quietly, while the world is still there.
    for (PromiseBase* p : std::vector<PromiseBase*>(_waiting))
        if (p != nullptr) Cancel(*p);
    _waiting.clear();
}

void Scheduler::Wait(PromiseBase& promise, WaitCondition condition) {
    promise.wait = std::move(condition);
    promise.waitIndex = static_cast<std::ptrdiff_t>(_waiting.size());
    _waiting.push_back(&promise);
}

void Scheduler::Forget(PromiseBase& promise) noexcept {
    if (promise.waitIndex < 0) return;
    const auto i = static_cast<std::size_t>(promise.waitIndex);
    if (i < _waiting.size() && _waiting[i] == &promise) {
        // Nulled rather than erased, so the indexes held by other promises and by a running poll
        // stay right. The index of -1 set below makes a second call do nothing, which the promise
        // destructor relies on.
        _waiting[i] = nullptr;
        ++_holes;
    }
    promise.waitIndex = -1;
}

namespace {

// Tells whether a wait ends in this poll. Only `FixedStep` waits end in a fixed-step poll; the
// other kinds end in frame polls, and a predicate is not even called during a fixed step.
bool Due(const WaitCondition& w, bool fixedStep) {
    const Time& time = Application::Current().time();
    using Kind = WaitCondition::Kind;
    switch (w.kind) {
        case Kind::FixedStep:
            return fixedStep;
        case Kind::None:
            return !fixedStep;
        case Kind::Frames:
            return !fixedStep && time.frameCount() >= w.frame;
        case Kind::Until:
            if (fixedStep) return false;
            switch (w.clock) {
                case TimeKind::Scaled:
                    return time.time() >= w.until;
                case TimeKind::Unscaled:
                    return time.unscaledTime() >= w.until;
                case TimeKind::Realtime:
                    return time.realtimeSinceStartup() >= w.until;
            }
            return false;
        case Kind::Predicate:
            return !fixedStep && w.predicate();
    }
    return false;
}

/// The lowest flow in the chain from `p` up whose token is cancelled, or null.
PromiseBase* LowestCancelled(PromiseBase* p) {
    for (; p != nullptr; p = p->parent)
        if (p->IsCancelled()) return p;
    return nullptr;
}

}  // namespace

void Scheduler::Cancel(PromiseBase& promise) noexcept {
    // The flow this one awaits goes on by itself; this one and whoever awaits it end.
    if (promise.child != nullptr) {
        promise.child->parent = nullptr;
        promise.child = nullptr;
    }
    std::vector<std::coroutine_handle<>> doomed;
    // The chain is collected before anything is destroyed, because destroying a frame also ends
    // the promise whose `parent` leads to the next one.
    for (PromiseBase* p = &promise; p != nullptr; p = p->parent) doomed.push_back(p->self);
    for (auto handle : doomed) handle.destroy();
}

void Scheduler::Poll(bool fixedStep) {
    // The count is fixed up front: a flow that waits again during this pass lands beyond it and is
    // first checked in the next poll, so it cannot loop within one.
    const std::size_t count = _waiting.size();
    for (std::size_t i = 0; i < count; ++i) {
        PromiseBase* p = _waiting[i];
        if (p == nullptr) continue;
        // Checked before the condition, so a cancelled flow ends at the next poll of either kind,
        // however long its wait. If A awaits B, B awaits waiting flow C, and only B is cancelled,
        // then C is detached and goes on while B and A are destroyed.
        if (PromiseBase* cancelled = LowestCancelled(p)) {
            Forget(*p);
            if (cancelled != p) {
                // The waiting flow below the cancelled one keeps going on its own.
                PromiseBase* below = p;
                while (below->parent != cancelled) below = below->parent;
                below->parent = nullptr;
                cancelled->child = nullptr;
                // `Forget` gave up the slot, so the surviving flow is queued again with its
                // unchanged condition.
                Wait(*p, std::move(p->wait));
            }
            Cancel(*cancelled);
            continue;
        }
        bool due = false;
        try {
            due = Due(p->wait, fixedStep);
        } catch (const std::exception& error) {
            Log::Exception(error, "wait condition");
            // A throwing predicate counts as met: the error is logged once and the flow resumes,
            // instead of throwing again at every poll.
            due = true;
        }
        if (!due) continue;
        // The old wait is cleared before resuming, since the flow may register a new one or finish
        // and destroy its promise; `p` must not be touched after `resume`.
        Forget(*p);
        p->wait = {};
        p->self.resume();
    }
    // Compacts once at least half the entries are holes: 5 holes in 10 entries trigger it, 4 do
    // not. Survivors move, so each stored index is rewritten.
    if (_holes > 0 && _holes * 2 >= _waiting.size()) {
        std::erase(_waiting, nullptr);
        for (std::size_t i = 0; i < _waiting.size(); ++i) _waiting[i]->waitIndex = static_cast<std::ptrdiff_t>(i);
        _holes = 0;
    }
}

// Unlinks from the scheduler and from both neighbours, so none of them keeps a pointer to a dead
// promise.
PromiseBase::~PromiseBase() {
    if (Scheduler::current != nullptr) Scheduler::current->Forget(*this);
    if (child != nullptr) child->parent = nullptr;
    if (parent != nullptr && parent->child == this) parent->child = nullptr;
}

void PromiseBase::unhandled_exception() noexcept {
    // Kept in the state in either case; a flow with a parent is not logged here.
    state->error = std::current_exception();
    if (parent == nullptr) {
        // Nobody awaits it: a fire-and-forget flow reports its own failure.
        try {
            std::rethrow_exception(state->error);
        } catch (const std::exception& error) {
            Log::Exception(error, "task");
        } catch (...) {
            Log::UnknownException("task");
        }
    }
}

std::coroutine_handle<> FinalAwaiter::await_suspend(std::coroutine_handle<> handle) noexcept {
    // Everything needed later is read or updated first, because `destroy` frees the frame that
    // holds the promise. Returning the awaiting flow's handle resumes it directly; without one,
    // control goes back to whoever resumed this flow.
    PromiseBase* awaiting = promise->parent;
    promise->state->done = true;
    promise->parent = nullptr;
    if (awaiting != nullptr) awaiting->child = nullptr;
    handle.destroy();
    return awaiting != nullptr ? awaiting->self : std::noop_coroutine();
}

}  // namespace detail

namespace {
WaitAwaiter Until(double until, TimeKind clock) {
    WaitAwaiter a;
    a.condition.kind = detail::WaitCondition::Kind::Until;
    a.condition.clock = clock;
    a.condition.until = until;
    return a;
}
}  // namespace

WaitAwaiter Delay(float seconds, TimeKind clock) {
    const Time& time = Application::Current().time();
    // Zero or negative delays still suspend until the next frame.
    if (seconds <= 0) return NextFrame();
    switch (clock) {
        case TimeKind::Scaled:
            // The deadline is fixed at the call: 0.5 seconds asked for at time 2.0 is due in the
            // first frame poll that sees 2.5 or later.
            return Until(time.time() + seconds, clock);
        case TimeKind::Unscaled:
            return Until(time.unscaledTime() + seconds, clock);
        case TimeKind::Realtime:
            return Until(time.realtimeSinceStartup() + seconds, clock);
    }
    return NextFrame();
}

WaitAwaiter NextFrame() { return DelayFrames(1); }

WaitAwaiter DelayFrames(int frames) {
    WaitAwaiter a;
    a.condition.kind = detail::WaitCondition::Kind::Frames;
    // At least one frame ahead: at frame 100, arguments of 0 and 1 both give 101, and 3 gives 103.
    a.condition.frame = Application::Current().time().frameCount() + std::max(frames, 1);
    return a;
}

WaitAwaiter NextFixedStep() {
    WaitAwaiter a;
    a.condition.kind = detail::WaitCondition::Kind::FixedStep;
    return a;
}

WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    WaitAwaiter a;
    a.condition.kind = detail::WaitCondition::Kind::Predicate;
    a.condition.predicate = std::move(predicate);
    return a;
}

}  // namespace engine
