#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "Driver.h"
#include "engine/math/Math.h"

namespace playtest {

/// One mini-game's autopilot: plays its scene for at most `seconds`, with fingers only, and answers
/// like any command. Each game's pilot lives in its own file and registers here by scene name.
using ScenePilot = std::function<nlohmann::json(Driver&, double seconds)>;
void RegisterScenePilot(std::string sceneName, ScenePilot pilot);

/// The `play` command: runs the pilot of the active scene (waiting out a load first).
void InstallAutopilots(Driver& driver);

// The pilots, one line each.
void RegisterCoursePilots();
void RegisterBladeBallPilot();
void RegisterTowerPilot();
void RegisterRacePilot();
void RegisterColorBlockPilot();
void RegisterLavaPilot();

// Shared by the pilots.
/// Holds the stick so the avatar heads along `direction` (world, horizontal), as seen from the
/// camera; `strength` 0..1.
void SteerTowards(Driver& driver, const engine::Vector3& direction, float strength);
/// Closes a full-screen ad if one is up; true when it did.
bool CloseAd(Driver& driver);
/// The full-screen ad break takes every touch until its ad comes: lets go of the stick and waits
/// it out; true when it was up.
bool WaitOutAdBreak(Driver& driver);

}  // namespace playtest
