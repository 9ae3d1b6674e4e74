#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/ui/CanvasRenderer.h"
#include "framework/core/ScriptableObjectSingleton.h"

namespace Game {

class TheFloorIsLava_Level;
struct TheFloorIsLava_LevelData;

struct TheFloorIsLava_LevelConfigFields {
    std::string _title;                // on the card, and logged as the map
    engine::Sprite _thumbnail{};       // the card's picture
    engine::AssetReference _prefab{};  // the map's template (root TheFloorIsLava_Level)
    bool _isReward = false;            // preferred for the right-hand pick
};

/// One lava map. Its object name is the map's key in the save.
class TheFloorIsLava_LevelConfig final : public engine::Object {
public:
    using Fields = TheFloorIsLava_LevelConfigFields;
    TheFloorIsLava_LevelConfig(std::string assetName, Fields fields)
        : engine::Object(std::move(assetName)), _fields(std::move(fields)) {}

    [[nodiscard]] const std::string& title() const noexcept { return _fields._title; }
    [[nodiscard]] const engine::Sprite& thumbnail() const noexcept { return _fields._thumbnail; }
    [[nodiscard]] const engine::AssetReference& prefab() const noexcept { return _fields._prefab; }
    [[nodiscard]] bool isReward() const noexcept { return _fields._isReward; }
    /// The map's saved record, made on first read.
    [[nodiscard]] TheFloorIsLava_LevelData& data() const;

private:
    Fields _fields;
};

struct FactoryTheFloorIsLavaFields {
    std::vector<std::unique_ptr<TheFloorIsLava_LevelConfig>> _levelConfigs;  // catalogue order
};

/// The lava map catalogue. The carousel stops on three different maps, so fewer are refused.
class FactoryTheFloorIsLava final : public LFramework::ScriptableObjectSingleton<FactoryTheFloorIsLava>,
                                    private FactoryTheFloorIsLavaFields {
public:
    using Fields = FactoryTheFloorIsLavaFields;
    static constexpr std::size_t kMinimumMaps = 3;

    /// Throws `std::invalid_argument` for a catalogue of fewer than three maps.
    explicit FactoryTheFloorIsLava(Fields fields);

    /// Empty while no catalogue is registered.
    [[nodiscard]] static const std::vector<TheFloorIsLava_LevelConfig*>& levelConfigs();

private:
    std::vector<TheFloorIsLava_LevelConfig*> _view;
};

/// What outlives a scene reload: the map of this scene, and the map being played (kept after a
/// loss so the reload replays it, cleared by a win).
struct TheFloorIsLava_Static {
    static TheFloorIsLava_Level* level();
    static void SetLevel(TheFloorIsLava_Level* level);
    static TheFloorIsLava_LevelConfig* levelConfig();
    static void SetLevelConfig(TheFloorIsLava_LevelConfig* config);
};

/// The home badge's share of maps completed.
struct TheFloorIsLava_Helper {
    [[nodiscard]] static float GetProgress();
};

}  // namespace Game
