/*
 * Waypoints are rectangles measured in their own local space, and the manager collects them and
 * searches them by distance to their origins. Construct has to run before a search unless the list
 * was supplied at construction.
 */
#include "game/ai/AIWaypoint.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "game/ai/AIWaypointManager.h"

namespace Game {

engine::Vector3 AIWaypoint::GetRandomPosition() const {
    engine::Random& random = engine::GetRandom();
    const float u = random.Range(-0.5f, 0.5f);
    const float w = random.Range(-0.5f, 0.5f);
    // With _x at 4, u * _x runs from -2 to 2, the same bounds IsReached tests, so a picked point
    // counts as reached.
    return transform().TransformPoint({u * _x, 0.0f, w * _z});
}

bool AIWaypoint::IsReached(const engine::Vector3& position) const {
    const engine::Vector3 local = transform().InverseTransformPoint(position);
    return std::abs(local.x) <= _x * 0.5f && std::abs(local.z) <= _z * 0.5f;
}

AIWaypoint& AIWaypointManager::GetNearestWaypoint(const engine::Vector3& position) const {
    AIWaypoint* nearest = nullptr;
    float best = 0.0f;
    for (const auto& waypoint : _waypoints) {
        if (!waypoint) continue;
        const float distance = engine::Distance(waypoint->transform().position(), position);
        // The first live waypoint is taken whatever its distance, so the initial zero in best is
        // never compared.
        if (!nearest || distance < best) {
            nearest = waypoint.Get();
            best = distance;
        }
    }
    if (!nearest) throw std::logic_error("the level has no waypoints for its runners");
    return *nearest;
}

void AIWaypointManager::Construct() {
    // Clearing first keeps a repeated call from listing waypoints twice.
    _waypoints.clear();
    for (AIWaypoint* waypoint : gameObject().GetAllInChildren<AIWaypoint>()) _waypoints.emplace_back(waypoint);
}

}  // namespace Game
