#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "content/levels/LevelData.h"
#include "engine/math/Math.h"
#include "engine/ui/CanvasRenderer.h"

namespace engine {
class Assets;
class GameObject;
}  // namespace engine

namespace content {
struct Theme;
}

namespace content::lava {

inline constexpr const char* kSceneName = "MiniGame_TheFloorIsLava";
inline constexpr const char* kGuiKey = "TheFloorIsLava/TheFloorIsLava_GUI";
inline constexpr const char* kSelectionKey = "TheFloorIsLava/TheFloorIsLava_LevelSelection";
inline constexpr const char* kCardKey = "TheFloorIsLava/Card";
inline constexpr const char* kIndicatorKey = "TheFloorIsLava/GoalIndicator";
inline constexpr const char* kWinEffectKey = "TheFloorIsLava/WinEffect";

/// One map as authored: its stage file and what the round needs to know about it.
struct LavaMapEntry {
    std::string key;    // the map's name in the save, and of its stage file
    std::string title;  // on the card
    std::string theme;  // one of the lava themes
    bool reward = false;
    StageData stage;
    engine::Vector3 spawn{0.0f};
    float spawnYaw = 0.0f;
    engine::Vector3 highest{0.0f};  // where the goal marker stands
    engine::Vector3 camera{0.0f};   // the fly-over's eye, looking at `cameraEuler`
    engine::Vector3 cameraEuler{0.0f};
    engine::Bounds bounds{};
    int lavaDelay = 10;
    float lavaDuration = 20.0f;
    float lavaHeight = 10.0f;
};

/// Reads levels/the_floor_is_lava/maps.json and each map's stage file. A broken file, or a list of
/// fewer than three maps, is refused with a `DataFileError` naming the file and the field.
[[nodiscard]] std::vector<LavaMapEntry> LoadCatalogue(const std::filesystem::path& assetDir);
[[nodiscard]] std::vector<LavaMapEntry> ParseCatalogue(std::string_view file, std::string_view text,
                                                       const std::filesystem::path& stageDir);

/// The five lava themes: "playground", "city", "castle", "ship", "forest".
[[nodiscard]] const Theme& LavaTheme(std::string_view name);

void InstallLava(engine::Assets& assets);

// Pieces, each in its own file.
void BuildMap(engine::GameObject& root, const LavaMapEntry& entry);
[[nodiscard]] engine::Sprite MapThumbnail(const LavaMapEntry& entry);
void BuildGui(engine::GameObject& root);
void BuildSelection(engine::GameObject& root);
void BuildCard(engine::GameObject& root);
void BuildIndicator(engine::GameObject& root);
void BuildWinEffect(engine::GameObject& root);
void BuildLavaScene();

}  // namespace content::lava
