#pragma once

#include <csignal>

namespace playtest {

/// While one exists, SIGINT and SIGTERM ask the driver to stop: the command in progress ends at
/// its next frame, a read at the prompt is interrupted, and the program quits the game and exits
/// with 128 + the signal's number. Without one the signals keep their usual effect.
class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    /// The signal that asked to stop, or 0.
    [[nodiscard]] static int signal() noexcept;

private:
    struct sigaction _savedInt {};
    struct sigaction _savedTerm {};
};

}  // namespace playtest
