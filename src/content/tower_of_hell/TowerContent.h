#pragma once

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

/// The tower: floors spiralling up inside a wall, a checkpoint on each, the player at its foot.
void BuildTowerScene();

}  // namespace content::tower
