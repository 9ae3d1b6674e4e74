/*
 * Leads the runner through linked waypoints by alternating chases and idles. When a chase
 * completes, a random successor is picked and the runner idles; when the idle completes at the
 * waypoint, that successor becomes the current one and the next chase starts. A revive starts over
 * from the nearest waypoint.
 */
#include "game/ai/AIFollowWaypoint.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "game/ai/AI.h"
#include "game/ai/AIWaypoint.h"
#include "game/ai/AIWaypointManager.h"
#include "game/character/Character.h"

namespace Game {

void AIFollowWaypoint::Awake() { _ai = gameObject().Get<AI>(); }

void AIFollowWaypoint::Start() {
    _ai->eventIdleComplete.Add(this, &AIFollowWaypoint::OnIdleComplete);
    _ai->eventChaseComplete.Add(this, &AIFollowWaypoint::OnChaseComplete);
    _ai->character().eventRevive.Add(this, &AIFollowWaypoint::FollowNearest);
    FollowNearest();
}

void AIFollowWaypoint::FollowNearest() {
    _waypointPrevious = nullptr;
    _waypoint = &AIWaypointManager::Instance()->GetNearestWaypoint(_ai->character().transform().position());
    _waypointNext = nullptr;
    _ai->Chase(_waypoint->GetRandomPosition());
}

void AIFollowWaypoint::Follow() {
    if (_waypointPrevious && _waypointPrevious->type() == AIWaypointType::WaitForDistance) {
        _ai->Chase(_waypoint->transform());  // it moves: a platform that has come within reach
    } else {
        _ai->Chase(_waypoint->GetRandomPosition());
    }
}

void AIFollowWaypoint::OnChaseComplete() {
    if (_waypoint->next().empty()) {
        // With no successor the idle leads back to Follow, so the runner keeps asking for new
        // random positions of this same waypoint.
        _ai->Idle();
        return;
    }
    const auto& next = _waypoint->next();
    _waypointNext = next[static_cast<std::size_t>(engine::GetRandom().Range(0, static_cast<int>(next.size())))];
    if (_waypoint->type() == AIWaypointType::WaitForDistance && _waypointNext) {
        _ai->IdleWaitForDistance(_waypointNext->transform(), _waypoint->radius());
    } else {
        _ai->Idle();
    }
}

void AIFollowWaypoint::OnIdleComplete() {
    // If the runner was pushed off the waypoint, or has no successor chosen, it chases the current
    // one again instead of advancing.
    if (!_waypoint->IsReached(_ai->character().transform().position()) || _waypoint->next().empty() || !_waypointNext) {
        Follow();
        return;
    }
    _waypointPrevious = _waypoint;
    _waypoint = _waypointNext;
    _waypointNext = nullptr;
    Follow();
}

}  // namespace Game
