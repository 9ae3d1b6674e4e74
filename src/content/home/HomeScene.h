#pragma once

#include "engine/assets/Assets.h"

namespace content::home {

inline constexpr const char* kTileKey = "home/Tile";

/// Registers the tile template.
void RegisterHome(engine::Assets& assets);
/// Builds the home scene: title, shop and settings buttons, the tile grid, music and the banner.
void BuildHomeScene();
void BuildTile(engine::GameObject& root);

}  // namespace content::home
