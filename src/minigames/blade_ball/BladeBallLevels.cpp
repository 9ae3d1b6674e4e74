/*
 * Holds the rules for opponent types and the lookup of arena levels. One name table serves both
 * directions of the text conversion, so a type added there can be written and parsed alike.
 */
#include "minigames/blade_ball/BladeBallLevels.h"

#include <array>
#include <utility>

namespace Game {
namespace {

constexpr std::array<std::pair<AIType, std::string_view>, 5> kNames{{
    {AIType::Normal_1, "Normal_1"},
    {AIType::Normal_2, "Normal_2"},
    {AIType::Normal_3, "Normal_3"},
    {AIType::Target_1, "Target_1"},
    {AIType::Target_2, "Target_2"},
}};

}  // namespace

std::string_view ToString(AIType type) {
    for (const auto& [value, name] : kNames)
        if (value == type) return name;
    return "Unknown";
}

std::optional<AIType> ParseAIType(std::string_view name) {
    for (const auto& [value, text] : kNames)
        if (text == name) return value;
    return std::nullopt;
}

bool AimsAtPlayer(AIType type) { return type == AIType::Target_1 || type == AIType::Target_2; }

// Steps down within a kind only: Target_1 does not become a Normal type, so an opponent that aims
// at the player still does.
AIType Weaker(AIType type) {
    switch (type) {
        case AIType::Normal_2:
            return AIType::Normal_1;
        case AIType::Normal_3:
            return AIType::Normal_2;
        case AIType::Target_2:
            return AIType::Target_1;
        default:
            return type;
    }
}

const std::vector<engine::Ref<BladeBall_LevelConfig>>& FactoryBladeBall::levelConfigs() {
    // Gives the function something lasting to return by reference when there is no factory
    // instance.
    static const std::vector<engine::Ref<BladeBall_LevelConfig>> kNone;
    FactoryBladeBall* factory = instance();
    return factory ? factory->_levelConfigs : kNone;
}

BladeBall_LevelConfig* FactoryBladeBall::LevelAt(int levelIndex) {
    const auto& levels = levelConfigs();
    if (levels.empty()) return nullptr;
    const int count = static_cast<int>(levels.size());
    // The second step brings negative indices into range: with 5 levels, 7 plays level 2 and -1
    // plays level 4.
    const int wrapped = ((levelIndex % count) + count) % count;
    return levels[static_cast<std::size_t>(wrapped)].Get();
}

}  // namespace Game
