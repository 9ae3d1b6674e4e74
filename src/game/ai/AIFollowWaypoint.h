#pragma once

#include "engine/core/Handle.h"
#include "framework/core/MonoCached.h"

namespace Game {

class AI;
class AIWaypoint;

/// Walks its runner from waypoint to waypoint, picking a successor at random, and waits where a
/// waypoint says so until the next one (on a moving platform) comes within reach.
class AIFollowWaypoint final : public LFramework::MonoCached {
public:
    void Awake() override;
    void Start() override;

    [[nodiscard]] AIWaypoint* waypoint() const noexcept { return _waypoint.Get(); }

private:
    void FollowNearest();
    void Follow();
    void OnChaseComplete();
    void OnIdleComplete();

    engine::Ref<AI> _ai;
    engine::Ref<AIWaypoint> _waypointPrevious;
    engine::Ref<AIWaypoint> _waypoint;
    engine::Ref<AIWaypoint> _waypointNext;
};

}  // namespace Game
