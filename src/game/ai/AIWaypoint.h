#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "framework/core/MonoCached.h"

namespace Game {

enum class AIWaypointType : std::int32_t { Normal = 0, WaitForDistance = 1 };

struct AIWaypointFields {
    std::vector<engine::Ref<class AIWaypoint>> _next{};  // successors; none makes a terminus
    AIWaypointType _type = AIWaypointType::Normal;
    float _x = 1.0f;       // metres across, along local x
    float _z = 1.0f;       // metres deep, along local z
    float _radius = 0.0f;  // how near the next waypoint must come before a runner moves on
};

/// A rectangle of ground that runners walk to, linked to the ones that follow it.
class AIWaypoint final : public LFramework::MonoCached, private AIWaypointFields {
public:
    using Fields = AIWaypointFields;
    explicit AIWaypoint(Fields fields = {}) : AIWaypointFields(std::move(fields)) {}

    [[nodiscard]] const std::vector<engine::Ref<AIWaypoint>>& next() const noexcept { return _next; }
    void SetNext(std::vector<engine::Ref<AIWaypoint>> next) { _next = std::move(next); }
    [[nodiscard]] AIWaypointType type() const noexcept { return _type; }
    [[nodiscard]] float radius() const noexcept { return _radius; }
    void SetSize(float x, float z) {
        _x = x;
        _z = z;
    }

    /// A uniformly random point of the rectangle, in world space.
    [[nodiscard]] engine::Vector3 GetRandomPosition() const;
    /// Inside the rectangle, height aside.
    [[nodiscard]] bool IsReached(const engine::Vector3& position) const;
};

}  // namespace Game
