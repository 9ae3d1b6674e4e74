#pragma once

#include <string>

namespace engine {
class Application;
}

namespace content::race {

inline constexpr const char* kSceneName = "MiniGame_ParkourRace";
inline constexpr const char* kGuiView = "ParkourRace/GUI";
inline constexpr const char* kProgressItem = "ParkourRace/ProgressItem";

/// The key of level template `index` (counting from 0).
[[nodiscard]] std::string LevelKey(int index);

/// The race's views, level templates, configuration and scene in the build.
void InstallRace(engine::Application& application);

/// The race scene: its master with the racers' managers, the level's constructor and the player.
void BuildRaceScene();

}  // namespace content::race
