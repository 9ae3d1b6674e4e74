#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "engine/math/Math.h"
#include "framework/core/MonoCached.h"

namespace Game {

class AI;
class AIWaypoint;
class EasyObby_Character;

struct EasyObby_AIFields {
    engine::Ref<engine::Template> _aiPrefab{};       // a runner: its root carries `AI`
    int _count = 5;                                  // runners on the course
    engine::Vector2 _idleDurationRange{0.0f, 1.0f};  // seconds; each runner draws its own pause once
    bool _disableJump = false;                       // the course that is run without jumping
};

/// Puts the course's runners into the scene when it starts.
class EasyObby_AI final : public LFramework::MonoCached, private EasyObby_AIFields {
public:
    using Fields = EasyObby_AIFields;
    explicit EasyObby_AI(Fields fields = {}) : EasyObby_AIFields(std::move(fields)) {}

    void Start() override;
};

/// Steers one runner's brain through the course: stage by stage along the waypoints, then to a
/// random point of the next pad, pausing between chases; it keeps near the player's progress.
class EasyObby_Character_AI final : public LFramework::MonoCached {
public:
    void Awake() override;
    void Start() override;

private:
    void AI_EventChaseComplete() { IdleToNextWaypoint(); }
    void AI_EventIdleComplete() { ChaseNextWaypoint(); }
    void Character_EventDie();
    void Character_EventRevive() { ChaseNextCheckpoint(); }

    void ChaseNextCheckpoint();
    void ChaseNextWaypoint();
    void ChasePad();
    /// The pause after a chase, towards the waypoint that follows (or the next pad).
    void IdleToNextWaypoint();
    /// Moves the tracker's pad into the band around the player's saved one.
    void UpdateCheckpointNearPlayer();
    /// ... and brings the runner back there.
    void ReviveAtCheckpointNearPlayer();

    engine::Ref<AI> _ai;
    engine::Ref<EasyObby_Character> _character;
    engine::Ref<AIWaypoint> _waypoint;
    bool _waypointChasing = false;
};

}  // namespace Game
