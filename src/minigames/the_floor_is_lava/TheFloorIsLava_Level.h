#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "framework/core/MonoCached.h"

namespace engine {
class Transform;
}

namespace Game {

struct TheFloorIsLava_LevelPointsFields {
    engine::Ref<engine::Transform> _spawnPoint;    // where the player and the runners start
    engine::Ref<engine::Transform> _highestPoint;  // where the goal marker shows in the fly-over
    engine::Ref<engine::Transform> _cameraPoint;   // the fly-over camera's pose
};

/// A map's marker points.
class TheFloorIsLava_LevelPoints final : public engine::Component, private TheFloorIsLava_LevelPointsFields {
public:
    using Fields = TheFloorIsLava_LevelPointsFields;
    explicit TheFloorIsLava_LevelPoints(Fields fields = {}) : TheFloorIsLava_LevelPointsFields(std::move(fields)) {}

    [[nodiscard]] engine::Transform* spawnPoint() const noexcept { return _spawnPoint.Get(); }
    [[nodiscard]] engine::Transform* highestPoint() const noexcept { return _highestPoint.Get(); }
    [[nodiscard]] engine::Transform* cameraPoint() const noexcept { return _cameraPoint.Get(); }
};

struct TheFloorIsLava_LevelFields {
    engine::Ref<TheFloorIsLava_LevelPoints> _points;
    int _lavaDelay = 10;          // seconds announced before the lava starts
    float _lavaDuration = 20.0f;  // seconds the lava takes to rise by `_lavaHeight` metres
    float _lavaHeight = 10.0f;    // world height the lava must reach; also the rise that the duration covers
    engine::Bounds _bounds{};     // what the lava covers; its bottom is where the lava starts
};

/// The root of every lava map.
class TheFloorIsLava_Level final : public LFramework::MonoCached, private TheFloorIsLava_LevelFields {
public:
    using Fields = TheFloorIsLava_LevelFields;
    explicit TheFloorIsLava_Level(Fields fields = {}) : TheFloorIsLava_LevelFields(std::move(fields)) {}

    [[nodiscard]] TheFloorIsLava_LevelPoints* points() const noexcept { return _points.Get(); }
    [[nodiscard]] int lavaDelay() const noexcept { return _lavaDelay; }
    [[nodiscard]] float lavaDuration() const noexcept { return _lavaDuration; }
    [[nodiscard]] float lavaHeight() const noexcept { return _lavaHeight; }
    [[nodiscard]] const engine::Bounds& bounds() const noexcept { return _bounds; }
};

}  // namespace Game
