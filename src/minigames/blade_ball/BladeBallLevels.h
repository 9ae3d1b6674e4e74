#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "framework/core/ScriptableObjectSingleton.h"

namespace Game {

/// An opponent's kind: how many deflections it has, and where it sends the ball.
enum class AIType : std::int32_t { Normal_1 = 0, Normal_2 = 1, Normal_3 = 2, Target_1 = 3, Target_2 = 4 };

[[nodiscard]] std::string_view ToString(AIType type);
[[nodiscard]] std::optional<AIType> ParseAIType(std::string_view name);
/// Whether it sends the ball straight to the player rather than at random.
[[nodiscard]] bool AimsAtPlayer(AIType type);
/// One type weaker, for a player on a losing streak; the weakest of each kind stay as they are.
[[nodiscard]] AIType Weaker(AIType type);

struct BladeBall_LevelConfigFields {
    std::string _title;
    std::string _thumbnail;               // picture key; the game itself never shows it
    engine::AssetReference _prefabAsset;  // the map's template; its root carries a BladeBall_Map
    bool _isReward = false;
    std::vector<AIType> _listAI;  // one opponent per entry, in spawn order
};

/// One arena level.
class BladeBall_LevelConfig final : public engine::Object, private BladeBall_LevelConfigFields {
public:
    using Fields = BladeBall_LevelConfigFields;
    explicit BladeBall_LevelConfig(Fields fields) : BladeBall_LevelConfigFields(std::move(fields)) {}

    [[nodiscard]] const std::string& title() const noexcept { return _title; }
    [[nodiscard]] const std::string& thumbnail() const noexcept { return _thumbnail; }
    [[nodiscard]] const engine::AssetReference& prefabAsset() const noexcept { return _prefabAsset; }
    [[nodiscard]] bool isReward() const noexcept { return _isReward; }
    [[nodiscard]] const std::vector<AIType>& listAi() const noexcept { return _listAI; }
};

struct FactoryBladeBallFields {
    std::vector<engine::Ref<BladeBall_LevelConfig>> _levelConfigs;  // in play order
};

/// The arena's configuration: its levels.
class FactoryBladeBall final : public LFramework::ScriptableObjectSingleton<FactoryBladeBall>,
                               private FactoryBladeBallFields {
public:
    using Fields = FactoryBladeBallFields;
    explicit FactoryBladeBall(Fields fields) : FactoryBladeBallFields(std::move(fields)) {}

    [[nodiscard]] static const std::vector<engine::Ref<BladeBall_LevelConfig>>& levelConfigs();
    [[nodiscard]] static int levelCount() { return static_cast<int>(levelConfigs().size()); }
    /// The level a saved index plays. Past the last level the list starts again, so a player who
    /// has won them all keeps playing (and the caption keeps counting). Null when there is none.
    [[nodiscard]] static BladeBall_LevelConfig* LevelAt(int levelIndex);
};

}  // namespace Game
