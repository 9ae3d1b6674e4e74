#pragma once

#include <string>

#include "Driver.h"

namespace playtest {

/// Each mini-game's autopilot registers itself for its scene from its own file under autopilots/,
/// so that games add theirs without touching a shared list.
struct AutopilotRegistration {
    AutopilotRegistration(std::string scene, Driver::Autopilot autopilot);
};

/// The `play` command: runs the autopilot of the active scene, or answers that there is none.
nlohmann::json PlayActiveScene(Driver& driver, double seconds);

}  // namespace playtest
