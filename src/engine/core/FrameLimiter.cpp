/*
 * Paces the host loop on the monotonic clock, sleeping to a stored deadline and returning the
 * measured frame time.
 */
#include "engine/core/FrameLimiter.h"

#include <time.h>

#include <cerrno>

namespace engine {
namespace {

constexpr std::int64_t kNanos = 1'000'000'000;

std::int64_t Now() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * kNanos + ts.tv_nsec;
}

void SleepUntil(std::int64_t deadline) {
    timespec ts{static_cast<time_t>(deadline / kNanos), static_cast<long>(deadline % kNanos)};
    // The deadline is absolute, so resuming after a signal does not lengthen the wait.
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
    }
}

}  // namespace

void FrameLimiter::SetTargetFrameRate(int framesPerSecond) {
    _target = framesPerSecond;
    // Zero means no deadline yet; the next wait sets one a full period ahead.
    _next = 0;
}

double FrameLimiter::WaitForNextFrame() {
    std::int64_t now = Now();
    if (_target > 0) {
        // At 50 frames a second the period is 20 ms: waking 3 ms late leaves 17 ms to the next
        // deadline.
        const std::int64_t period = kNanos / _target;
        if (_next == 0) _next = now + period;
        if (now < _next) {
            SleepUntil(_next);
            now = Now();
        }
        // Late by more than a frame: start afresh rather than rush to catch up.
        _next = now - _next > period ? now + period : _next + period;
    }
    const double elapsed = _last == 0 ? 0.0 : static_cast<double>(now - _last) / kNanos;
    _last = now;
    return elapsed;
}

}  // namespace engine
