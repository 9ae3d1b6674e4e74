#pragma once

#include <string>

#include "Driver.h"

namespace playtest {

/// Each mini-game's autopilot registers itself for its scene from its own file under autopilot/,
/// so a new one is a new file and nothing else changes.
class Autopilots {
public:
    /// Called from a namespace-scope initialiser in the autopilot's file.
    static bool Add(std::string scene, Driver::Autopilot autopilot);
    /// The `play` command: runs the active scene's autopilot, or says there is none.
    static nlohmann::json Play(Driver& driver, double seconds);
};

}  // namespace playtest
