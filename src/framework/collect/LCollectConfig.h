#pragma once

#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/math/Math.h"

namespace LFramework {

class LCollectStep;

struct LCollectConfigFields {
    engine::Ref<engine::Template> _spawnPrefab{};          // one flying icon: a rect transform and an `LCollectItem`
    float _spawnDuration = 0.5f;                           // seconds over which the icons appear
    std::vector<engine::Vector3> _spawnSamplePositions{};  // start places around the spawn point, reused in turn
    int _spawnSampleCount = 10;                            // authoring inputs of the baked positions
    float _spawnSampleRadius = 100.0f;
    std::vector<int> _spawnCountInput{};                  // gained amounts, ascending
    std::vector<int> _spawnCountOutput{};                 // icons for the amount at the same index
    std::vector<std::shared_ptr<LCollectStep>> _steps{};  // every icon's flight, in order
};

/// How one kind of gained item flies: its icon, how many icons an amount makes, and the steps of
/// each icon's flight.
class LCollectConfig final : public engine::Object, private LCollectConfigFields {
public:
    using Fields = LCollectConfigFields;
    explicit LCollectConfig(std::string name = "LCollectConfig", Fields fields = {})
        : engine::Object(std::move(name)), LCollectConfigFields(std::move(fields)) {}

    /// Icons for `inputCount` gained units: interpolated between the table's neighbouring entries
    /// and rounded half to even; 0 below 1 or without a table.
    [[nodiscard]] int GetSpawnCount(int inputCount) const;

    [[nodiscard]] engine::Template* spawnPrefab() const noexcept { return _spawnPrefab.Get(); }
    [[nodiscard]] float spawnDuration() const noexcept { return _spawnDuration; }
    [[nodiscard]] const std::vector<engine::Vector3>& spawnPositions() const noexcept { return _spawnSamplePositions; }
    [[nodiscard]] float spawnSampleRadius() const noexcept { return _spawnSampleRadius; }
    [[nodiscard]] const std::vector<int>& spawnCountInput() const noexcept { return _spawnCountInput; }
    [[nodiscard]] const std::vector<int>& spawnCountOutput() const noexcept { return _spawnCountOutput; }
    [[nodiscard]] const std::vector<std::shared_ptr<LCollectStep>>& steps() const noexcept { return _steps; }
};

}  // namespace LFramework
