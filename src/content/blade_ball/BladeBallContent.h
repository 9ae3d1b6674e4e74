#pragma once

#include <filesystem>

namespace engine {
class Assets;
}

namespace content::blade_ball {

inline constexpr const char* kSceneName = "MiniGame_BladeBall";
inline constexpr const char* kGuiView = "BladeBall/GUI";

/// Registers the arena duel's levels, props, sounds and views.
void InstallBladeBall(engine::Assets& assets, const std::filesystem::path& assetDir);

/// The arena scene: sun, ball, player with sword, the match's conductor and its screens. The level's
/// map is loaded by the conductor.
void BuildBladeBallScene();

}  // namespace content::blade_ball
