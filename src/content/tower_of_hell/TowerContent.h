#pragma once

#include <vector>

#include "content/levels/LevelData.h"

namespace engine {
class Application;
class Assets;
}  // namespace engine

namespace content::tower {

inline constexpr const char* kSceneName = "MiniGame_TowerOfHell";
inline constexpr const char* kGuiView = "TowerOfHell/GUI";
inline constexpr const char* kReviveView = "TowerOfHell/Revive";

/// The climb's views, its configuration and its scene in the build.
void InstallTower(engine::Application& application);

/// The climb from the first checkpoint to the top, floor by floor, in world axes: what the
/// autopilot follows.
[[nodiscard]] std::vector<RouteStep> TowerRoute();

/// The tower: floors spiralling up inside a wall, a checkpoint on each, the player at its foot.
void BuildTowerScene();

}  // namespace content::tower
