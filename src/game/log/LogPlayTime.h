#pragma once

namespace Game {

/// Sends the play-time milestone once the game has run for five minutes of real time, counting the
/// time paused or in the background. A process whose milestone is already sent never listens.
struct LogPlayTime {
    static constexpr float PlayTimeThresholdSeconds = 300.0f;

    /// Start-up hook: once per launch.
    static void Init();
    static void OnUpdate();
};

}  // namespace Game
