/*
 * Spawns the opponents when a level is constructed, one for each listed type. Each is built from
 * the prefab, given its fighter component, type, budget, sounds and idle time, then registered
 * with the ball and the arena's manager before it is placed at its start. Its waypoint walker
 * stays disabled until the fighter hears the round start.
 */
#include "minigames/blade_ball/BladeBall_AI_Manager.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/ai/AI.h"
#include "game/ai/AIFollowWaypoint.h"
#include "game/character/Character.h"
#include "minigames/blade_ball/BladeBallEvents.h"
#include "minigames/blade_ball/BladeBall_AI_Character.h"
#include "minigames/blade_ball/BladeBall_Ball.h"
#include "minigames/blade_ball/BladeBall_Manager.h"
#include "minigames/blade_ball/BladeBall_Map.h"
#include "minigames/blade_ball/DataBladeBall.h"

namespace Game {

using LFramework::StaticBus;

void BladeBall_AI_Manager::Awake() {
    _map = engine::World::current->FindObjectOfType<BladeBall_Map>();
    _ball = engine::World::current->FindObjectOfType<BladeBall_Ball>();
    StaticBus<Event_BladeBall_LevelConstructed>::Subscribe(this, &BladeBall_AI_Manager::Spawn);
    StaticBus<Event_BladeBall_Result>::Subscribe(this, &BladeBall_AI_Manager::Result);
}

void BladeBall_AI_Manager::OnDestroy() {
    StaticBus<Event_BladeBall_LevelConstructed>::Unsubscribe(this, &BladeBall_AI_Manager::Spawn);
    StaticBus<Event_BladeBall_Result>::Unsubscribe(this, &BladeBall_AI_Manager::Result);
}

void BladeBall_AI_Manager::Result(Event_BladeBall_Result*) {}

void BladeBall_AI_Manager::Spawn(Event_BladeBall_LevelConstructed* e) {
    if (e == nullptr || !_aiPrefab) return;
    // Sized up front so that a slot's index matches the level's list, even where a prefab without
    // an AI leaves its slot null.
    _ai.assign(e->ais().size(), nullptr);
    for (std::size_t i = 0; i < e->ais().size(); ++i) SpawnOne(i, static_cast<int>(e->ais()[i]));
}

void BladeBall_AI_Manager::SpawnOne(std::size_t index, int listed) {
    engine::GameObject& root = engine::Instantiate(*_aiPrefab);
    AI* ai = root.Get<AI>();
    if (ai == nullptr) return;
    root.Add<AIFollowWaypoint>().SetEnabled(false);  // it walks from the round start on
    Character& character = ai->character();
    auto& fighter = character.gameObject().Add<BladeBall_AI_Character>({._animator = _animator});
    AIType type = static_cast<AIType>(listed);
    // Must come before SetType and SetHit, since the budget is drawn from the type: after two
    // losses a listed Normal_3 fights as Normal_2 and draws 2 to 4 deflections, not 3 to 5.
    if (DataBladeBall::loseCount() >= 2) type = Weaker(type);  // a losing streak meets weaker opponents
    fighter.SetType(type);
    fighter.SetHit();
    fighter.SetSounds(_slash, _atkSfx);
    fighter.SetSlash(_vfxSlash.Get());
    const float idle = engine::GetRandom().Range(_aiIdleDurationRange.x, _aiIdleDurationRange.y);
    // Both ends are the same, so each opponent keeps one idle time of its own while the group
    // varies.
    ai->SetIdleDurationRange({idle, idle});
    _ai[index] = ai;
    // The fighter sits on this same object and compares the ball's target with its own transform,
    // so this is the transform to register.
    if (_ball) _ball->AddTarget(character.transform());
    if (auto* manager = gameObject().Get<BladeBall_Manager>()) manager->AddEnemy(character.transform());
    engine::Vector3 start(0.0f);
    // An opponent without a start of its own, because the map is absent, lists too few or has an
    // empty slot, is placed at the origin.
    if (_map && index < _map->aiStarts().size() && _map->aiStarts()[index]) start = _map->aiStarts()[index]->position();
    // Facing out, away from the ball in the middle.
    character.Revive(start, engine::LookRotation(engine::Normalize(start)));
}

}  // namespace Game
