#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "framework/core/MonoSingleton.h"
#include "game/ai/AIWaypoint.h"

namespace Game {

struct AIWaypointManagerFields {
    std::vector<engine::Ref<AIWaypoint>> _waypoints{};
};

/// The level's waypoints; one per level.
class AIWaypointManager final : public LFramework::MonoSingleton<AIWaypointManager>, private AIWaypointManagerFields {
public:
    using Fields = AIWaypointManagerFields;
    explicit AIWaypointManager(Fields fields = {}) : AIWaypointManagerFields(std::move(fields)) {}

    /// The nearest by straight line; the earlier one on a tie. Needs at least one waypoint.
    [[nodiscard]] AIWaypoint& GetNearestWaypoint(const engine::Vector3& position) const;
    /// Takes every active waypoint on this object and below.
    void Construct();
    [[nodiscard]] const std::vector<engine::Ref<AIWaypoint>>& waypoints() const noexcept { return _waypoints; }

protected:
    [[nodiscard]] bool _dontDestroyOnLoad() const override { return false; }
};

}  // namespace Game
