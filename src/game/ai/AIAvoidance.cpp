/*
 * Answers what lies ahead of the runner by casting short rays between points given in a
 * transform's local space. The wall check casts from the AI's probe transform, which
 * AI::JumpIfNecessery aims first, while the fall and character checks use this component's own
 * transform. Each call casts afresh.
 */
#include "game/ai/AIAvoidance.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/ai/AI.h"
#include "game/data/GameConstants.h"

namespace Game {

void AIAvoidance::Awake() { _ai = gameObject().Get<AI>(); }

engine::RaycastHit AIAvoidance::GetRaycastHit(const engine::Vector3& start, const engine::Vector3& end,
                                              const engine::Transform& relativeTransform, int layerMask) {
    const engine::Vector3 from = relativeTransform.TransformPoint(start);
    const engine::Vector3 to = relativeTransform.TransformPoint(end);
    const float length = engine::Distance(from, to);
    engine::RaycastHit hit;
    // Coinciding points give no direction, and the length test keeps them from causing a division
    // by zero.
    if (length <= 0.0f || !engine::Physics::Raycast(from, (to - from) / length, hit, length, layerMask)) return {};
    return hit;
}

bool AIAvoidance::IsObstacleAhead() const {
    const engine::Transform& probe = _ai->characterFoward();
    const engine::RaycastHit hit = GetRaycastHit(_checkBlockStart, _checkBlockEnd, probe, _layerMaskObstacle);
    if (!hit.collider) return false;
    // A vertical wall before a level probe gives 90° and blocks; a 30° rise doesn't. A hit with a
    // zero normal counts as 0°.
    const float angle = engine::SqrMagnitude(hit.normal) > 0.0f ? engine::Angle(hit.normal, probe.up()) : 0.0f;
    return angle >= 45.0f;
}

bool AIAvoidance::IsFallAhead() const {
    const engine::RaycastHit hit = GetRaycastHit(_checkFallStart, _checkFallEnd, transform(), _layerMaskObstacle);
    return !hit.collider || hit.collider->gameObject().tag() == GameConstants::tagKill;
}

engine::Collider* AIAvoidance::GetCharacterAhead() const {
    return GetRaycastHit(_checkCharacterStart, _checkCharacterEnd, transform(), _layerMaskCharacter).collider;
}

}  // namespace Game
