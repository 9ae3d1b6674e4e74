#pragma once

#include <cstdint>

namespace engine {

/// Holds the frame rate to a target by sleeping to absolute deadlines, so that the error of one
/// frame does not carry into the next and no core spins while waiting.
class FrameLimiter {
public:
    /// 0 or less: no limit.
    void SetTargetFrameRate(int framesPerSecond);
    [[nodiscard]] int targetFrameRate() const noexcept { return _target; }

    /// Sleeps until the next frame is due and returns the seconds since the previous call.
    double WaitForNextFrame();

private:
    std::int64_t _next = 0;  // deadline, monotonic nanoseconds
    std::int64_t _last = 0;
    int _target = 0;
};

}  // namespace engine
