/*
 * Spawns the course's runners and drives each one with a loop of events. A finished chase leads to
 * IdleToNextWaypoint, a finished pause to ChaseNextWaypoint, which starts the next chase. A revive
 * enters the loop through ChaseNextCheckpoint, and a death drops the waypoint so that the old
 * route is not resumed. _waypoint and _waypointChasing together say where in the stage the runner
 * is. The player's saved pad index decides where runners are placed.
 */
#include "minigames/easy_obby/EasyObby_AI.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/ai/AI.h"
#include "game/ai/AIWaypoint.h"
#include "game/character/Character.h"
#include "game/character/CharacterKC.h"
#include "minigames/easy_obby/EasyObby.h"
#include "minigames/easy_obby/EasyObby_Static.h"
#include "minigames/easy_obby/FactoryEasyObby.h"

namespace Game {

void EasyObby_AI::Start() {
    if (!_aiPrefab) return;
    engine::Random& random = engine::GetRandom();
    for (int i = 0; i < _count; ++i) {
        engine::GameObject& runner = engine::Instantiate(*_aiPrefab);
        AI* ai = runner.Get<AI>();
        if (ai == nullptr) continue;
        // EasyObby_Character goes on first, because EasyObby_Character_AI looks for it on the same
        // object in Awake.
        engine::GameObject& body = ai->character().gameObject();
        body.Add<EasyObby_Character>();
        body.Add<EasyObby_Character_AI>();
        const float pause = random.Range(_idleDurationRange.x, _idleDurationRange.y);
        // Equal ends make the range a single value, so this runner's pauses keep one length while
        // other runners draw their own.
        ai->SetIdleDurationRange({pause, pause});
        if (_disableJump) {
            if (auto* character = runner.GetInChildren<Character>(); character && character->controller())
                character->controller()->SetJumpEnabled(false);
        }
    }
}

void EasyObby_Character_AI::Awake() {
    _ai = gameObject().GetInParent<AI>();
    _character = gameObject().Get<EasyObby_Character>();
}

// The handlers are added before the revive, so that a revive event raised by it already reaches
// ChaseNextCheckpoint and starts the first chase.
void EasyObby_Character_AI::Start() {
    if (!_ai || !_character) return;
    _ai->eventChaseComplete.Add(this, &EasyObby_Character_AI::AI_EventChaseComplete);
    _ai->eventIdleComplete.Add(this, &EasyObby_Character_AI::AI_EventIdleComplete);
    Character* character = _character->character();
    character->eventDie.Add(this, &EasyObby_Character_AI::Character_EventDie);
    character->eventRevive.Add(this, &EasyObby_Character_AI::Character_EventRevive);
    ReviveAtCheckpointNearPlayer();
}

void EasyObby_Character_AI::ReviveAtCheckpointNearPlayer() {
    UpdateCheckpointNearPlayer();
    _character->Revive();
}

void EasyObby_Character_AI::UpdateCheckpointNearPlayer() {
    const int saved = EasyObby_Static::CheckpointIndex().value();
    const engine::Vector2 band = FactoryEasyObby::AICheckpointRange();
    const int k = engine::GetRandom().Range(static_cast<int>(band.x), static_cast<int>(band.y));
    _character->SetCheckpointCurrent(EasyObby_StageManager::CheckpointAt(saved + k));
}

// Only chooses the pad, it does not revive. With the saved pad at 10 and a band of -3 to 5, a
// runner on pads 7 to 15 keeps its pad; one on pad 6 gets a new one. No pad counts as index 0.
void EasyObby_Character_AI::Character_EventDie() {
    _waypoint = nullptr;
    const int saved = EasyObby_Static::CheckpointIndex().value();
    const engine::Vector2 band = FactoryEasyObby::AICheckpointRange();
    const auto* pad = _character->checkpointCurrent();
    const int index = pad ? pad->index() : 0;
    if (index < saved + static_cast<int>(band.x) || index > saved + static_cast<int>(band.y))
        UpdateCheckpointNearPlayer();
}

void EasyObby_Character_AI::ChaseNextCheckpoint() {
    _waypoint = nullptr;
    _waypointChasing = false;
    const auto* pad = _character->checkpointCurrent();
    EasyObby_Stage* stage = EasyObby_StageManager::StageAt(pad ? pad->index() : 0);
    if (stage == nullptr) return;
    // A stage without waypoints is crossed by heading straight for the next pad.
    if (stage->aiWaypoints().empty()) {
        ChasePad();
        return;
    }
    _waypoint = stage->aiWaypoints().front();
    _waypointChasing = true;
    ChaseNextWaypoint();
}

// While _waypointChasing is set, a null _waypoint means the route has run out and the pad is next.
// With the flag off, the pad chase is over and the following stage begins.
void EasyObby_Character_AI::ChaseNextWaypoint() {
    if (!_waypointChasing) {
        ChaseNextCheckpoint();
    } else if (!_waypoint) {
        _waypointChasing = false;
        ChasePad();
    } else if (_waypoint->type() == AIWaypointType::WaitForDistance) {
        _ai->Chase(_waypoint->transform());
    } else {
        _ai->Chase(_waypoint->GetRandomPosition());
    }
}

// On a pad with no successor no chase is started, so the loop rests there.
void EasyObby_Character_AI::ChasePad() {
    if (auto* next = _character->checkpointNext()) _ai->Chase(next->GetRandomPosition());
}

// Picks the successor before pausing, since a WaitForDistance pause is measured against it, or
// against the next pad at the end of the route. Two successors give Range(0, 2), an index of 0 or
// 1.
void EasyObby_Character_AI::IdleToNextWaypoint() {
    AIWaypoint* successor = nullptr;
    if (_waypoint && !_waypoint->next().empty()) {
        const auto& next = _waypoint->next();
        successor = next[static_cast<std::size_t>(engine::GetRandom().Range(0, static_cast<int>(next.size())))].Get();
    }
    engine::Transform* target = successor ? &successor->transform() : nullptr;
    if (target == nullptr && _character->checkpointNext()) target = &_character->checkpointNext()->transform();
    if (_waypoint && _waypoint->type() == AIWaypointType::WaitForDistance && target) {
        _ai->IdleWaitForDistance(*target, _waypoint->radius());
    } else {
        _ai->Idle();
    }
    // Moved on last: the type and radius read above belong to the waypoint just reached.
    _waypoint = successor;
}

}  // namespace Game
