#pragma once

namespace engine {
class Assets;
class GameObject;
}  // namespace engine

namespace content {

/// Where the player's template is registered: the avatar, its camera rig and its HUD.
inline constexpr const char* kPlayerTemplate = "Player/Player";

/// The player's object: what each mini-game scene creates for the person playing.
void BuildPlayer(engine::GameObject& root);

void InstallPlayer(engine::Assets& assets);

}  // namespace content
