#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "content/levels/LevelData.h"
#include "engine/math/Math.h"
#include "minigames/blade_ball/BladeBallLevels.h"

namespace engine {
class Assets;
class GameObject;
}  // namespace engine

namespace content::blade_ball {

/// A walled arena: its stage (floor, walls, scenery, the opponents' waypoints), its theme and
/// where everyone starts.
struct ArenaData {
    StageData stage;
    std::string theme;
    engine::Vector3 player{0.0f};
    std::vector<engine::Vector3> opponents;
};

struct LevelEntry {
    std::string title;
    std::string arena;
    std::vector<Game::AIType> opponents;
};

/// Reads assets/levels/blade_ball: levels.json and one file per arena. A broken file is refused
/// naming the file and the field, like every level file.
[[nodiscard]] ArenaData ParseArena(std::string_view file, std::string_view text);
[[nodiscard]] std::vector<LevelEntry> ParseLevels(std::string_view file, std::string_view text);

/// The longest distance from the middle to a wall, along the floor: the ball starts in the
/// middle, so this bounds every chase.
[[nodiscard]] float ArenaHalfWidth(const ArenaData& arena);

/// Registers the levels, their arenas' map templates and the factory that lists them.
void RegisterArenas(engine::Assets& assets, const std::filesystem::path& assetDir);

inline constexpr const char* kArenaKeyPrefix = "BladeBall/Arena/";

}  // namespace content::blade_ball
