/*
 * Turns mini-game numbers into names and back through one table indexed by the enum's value.
 */
#include "game/data/MiniGameType.h"

#include <array>

namespace Game {

namespace {

// The order must follow the enum's numbers, since position is the only link between them.
constexpr std::array<std::string_view, kMiniGameTypeCount> kNames = {
    "EasyObby",          "TheFloorIsLava", "TowerOfHell", "BladeBall", "ParkourRace", "ColorBlock",
    "MonsterCollection", "GrowObby",       "HorrorObby",  "LavaObby",  "NoelObby",    "NoJumpObby"};

}  // namespace

std::string_view ToString(MiniGameType type) noexcept {
    auto index = static_cast<std::size_t>(type);
    // A negative number becomes a huge index in the cast, so this one comparison covers both ends.
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

std::optional<MiniGameType> ParseMiniGameType(std::string_view name) noexcept {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<MiniGameType>(i);
    }
    return std::nullopt;
}

}  // namespace Game
