#pragma once

#include <optional>

#include "game/ads/AdsPlacement.h"

namespace engine {
class Assets;
class GameObject;
}  // namespace engine

namespace content {

/// Where the player's template is registered: the avatar, its camera rig and its HUD.
inline constexpr const char* kPlayerTemplate = "Player/Player";
/// Where the runner's template is registered: the avatar driven by the computer.
inline constexpr const char* kRunnerTemplate = "Character/Runner";

/// The player's object: what each mini-game scene creates for the person playing.
void BuildPlayer(engine::GameObject& root);

/// The two boosters a rewarded ad buys: a jetpack and jump shoes.
inline constexpr const char* kBoosterJetPack = "Player/BoosterJetPack";
inline constexpr const char* kBoosterShoes = "Player/BoosterShoes";

/// Puts the jetpack and (where the scene sells them) shoes booster buttons above the action
/// button of a scene's player HUD, each asking for its rewarded ad under the scene's own
/// placement. `player` is an instance of `kPlayerTemplate`.
void AddBoosterButtons(engine::GameObject& player, Game::AdsPlacement jetpack, std::optional<Game::AdsPlacement> shoes);

void InstallPlayer(engine::Assets& assets);

}  // namespace content
