#pragma once

#include <cstdint>

namespace engine {

/// The three clocks. Scaled time drives gameplay and stops at time scale 0; unscaled time drives
/// screens and keeps running; real time is the wall clock, or the virtual clock under test.
class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;          // seconds of scaled time per physics step
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;  // a frame counts for at most this

    [[nodiscard]] float deltaTime() const noexcept { return _inFixedStep ? kFixedDeltaTime : _deltaTime; }
    [[nodiscard]] float unscaledDeltaTime() const noexcept { return _unscaledDeltaTime; }
    [[nodiscard]] float fixedDeltaTime() const noexcept { return kFixedDeltaTime; }
    [[nodiscard]] double time() const noexcept { return _inFixedStep ? _fixedTime : _time; }
    [[nodiscard]] double fixedTime() const noexcept { return _fixedTime; }
    [[nodiscard]] double unscaledTime() const noexcept { return _unscaledTime; }
    /// Seconds since the application started, on the real (or virtual) clock.
    [[nodiscard]] double realtimeSinceStartup() const noexcept { return _realtime; }
    [[nodiscard]] std::int64_t frameCount() const noexcept { return _frameCount; }

    [[nodiscard]] float timeScale() const noexcept { return _timeScale; }
    void SetTimeScale(float scale) noexcept { _timeScale = scale < 0.0f ? 0.0f : scale; }

    /// Seconds since the Unix epoch on the calendar clock, which follows the virtual clock under test.
    [[nodiscard]] double calendarNow() const noexcept { return _calendarStart + _realtime; }

    // Driven by the application.
    void BeginFrame(double realDelta);
    /// How many physics steps are due this frame; call `BeginFixedStep` for each.
    [[nodiscard]] int StepsDue() const noexcept;
    void BeginFixedStep() noexcept;
    void EndFixedStep() noexcept { _inFixedStep = false; }
    void SetCalendarStart(double secondsSinceEpoch) noexcept { _calendarStart = secondsSinceEpoch; }

private:
    float _timeScale = 1.0f;
    float _deltaTime = 0.0f;
    float _unscaledDeltaTime = 0.0f;
    double _time = 0.0;
    double _fixedTime = 0.0;
    double _unscaledTime = 0.0;
    double _realtime = 0.0;
    double _calendarStart = 0.0;
    std::int64_t _frameCount = 0;
    bool _inFixedStep = false;
};

}  // namespace engine
