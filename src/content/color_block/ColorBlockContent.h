#pragma once

namespace engine {
class Assets;
class GameObject;
}  // namespace engine

namespace content::color_block {

inline constexpr const char* kSceneName = "MiniGame_ColorBlock";
inline constexpr const char* kTileKey = "ColorBlock/Tile";
inline constexpr const char* kGuiKey = "ColorBlock/ColorBlock_GUI";

/// The colour floor's palette, tile, HUD and scene.
void InstallColorBlock(engine::Assets& assets);

// Pieces, each in its own file.
void RegisterPalette(engine::Assets& assets);
void BuildTile(engine::GameObject& root);
void BuildGui(engine::GameObject& root);
void BuildColorBlockScene();

}  // namespace content::color_block
