#pragma once

#include <optional>
#include <string_view>

namespace Game {

/// The mini-games, by the numbers that saves and remote lists use. The member's name is what
/// analytics report and what the remote list of enabled games spells.
enum class MiniGameType : int {
    EasyObby = 0,
    TheFloorIsLava = 1,
    TowerOfHell = 2,
    BladeBall = 3,
    ParkourRace = 4,
    ColorBlock = 5,
    MonsterCollection = 6,  // listed, but has no mini-game of its own
    GrowObby = 7,
    HorrorObby = 8,
    LavaObby = 9,
    NoelObby = 10,
    NoJumpObby = 11,
};

inline constexpr int kMiniGameTypeCount = 12;

/// The member's name, or "" for a number outside the list.
[[nodiscard]] std::string_view ToString(MiniGameType type) noexcept;
/// The member spelled exactly so, or none.
[[nodiscard]] std::optional<MiniGameType> ParseMiniGameType(std::string_view name) noexcept;

}  // namespace Game
