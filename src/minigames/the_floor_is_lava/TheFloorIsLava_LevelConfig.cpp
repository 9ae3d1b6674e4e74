/*
 * Holds the catalogue of lava maps and the handles that outlast a scene reload. The constructor
 * checks the catalogue's size and builds a list of plain pointers, which levelConfigs() hands out
 * and GetProgress() counts over. The current level and its config share one per-launch store
 * behind TheFloorIsLava_Static.
 */
#include "minigames/the_floor_is_lava/TheFloorIsLava_LevelConfig.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/Application.h"
#include "minigames/the_floor_is_lava/DataTheFloorIsLava.h"
#include "minigames/the_floor_is_lava/TheFloorIsLava_Level.h"

namespace Game {

TheFloorIsLava_LevelData& TheFloorIsLava_LevelConfig::data() const { return DataTheFloorIsLava::GetLevelData(name()); }

FactoryTheFloorIsLava::FactoryTheFloorIsLava(Fields fields) : FactoryTheFloorIsLavaFields(std::move(fields)) {
    if (_levelConfigs.size() < kMinimumMaps)
        throw std::invalid_argument(
            fmt::format("the lava catalogue lists {} map(s); the map carousel needs at least {}", _levelConfigs.size(),
                        kMinimumMaps));
    // The view borrows from the unique_ptrs in _levelConfigs, so no entry may be dropped there
    // while the view is in use.
    for (auto& config : _levelConfigs) _view.push_back(config.get());
}

const std::vector<TheFloorIsLava_LevelConfig*>& FactoryTheFloorIsLava::levelConfigs() {
    // Static because the caller gets a reference, which must stay valid after the return.
    static const std::vector<TheFloorIsLava_LevelConfig*> kNone;
    FactoryTheFloorIsLava* factory = instance();
    return factory ? factory->_view : kNone;
}

namespace {

/// One per launch, as the statics of a process.
struct StaticSlots {
    engine::Ref<TheFloorIsLava_Level> level;
    engine::Ref<TheFloorIsLava_LevelConfig> levelConfig;
};
StaticSlots& Slots() { return engine::AppStore<StaticSlots>(); }

}  // namespace

TheFloorIsLava_Level* TheFloorIsLava_Static::level() { return Slots().level.Get(); }
void TheFloorIsLava_Static::SetLevel(TheFloorIsLava_Level* level) { Slots().level = level; }
TheFloorIsLava_LevelConfig* TheFloorIsLava_Static::levelConfig() { return Slots().levelConfig.Get(); }
void TheFloorIsLava_Static::SetLevelConfig(TheFloorIsLava_LevelConfig* config) { Slots().levelConfig = config; }

float TheFloorIsLava_Helper::GetProgress() {
    const auto& configs = FactoryTheFloorIsLava::levelConfigs();
    if (configs.empty()) return 0.0f;
    int completed = 0;
    for (const auto* config : configs) completed += config->data().isCompleted() ? 1 : 0;
    // With 1 of 4 maps completed this gives 0.25; the empty catalogue has already returned, so the
    // divisor is not zero.
    return static_cast<float>(completed) / static_cast<float>(configs.size());
}

}  // namespace Game
