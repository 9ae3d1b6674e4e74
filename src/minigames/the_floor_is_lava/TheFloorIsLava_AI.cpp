/*
 * Spawns the computer players of a lava round, sends them off when the level starts and has them
 * celebrate a win. The manager creates them once the level is constructed and gives each a small
 * component that listens for the start by itself and adds the waypoint follower. The manager's own
 * list serves the result.
 */
#include "minigames/the_floor_is_lava/TheFloorIsLava_AI.h"

#include "engine/core/GameObject.h"
#include "framework/extensions/ExtensionsVector.h"
#include "game/ai/AI.h"
#include "game/ai/AIFollowWaypoint.h"
#include "game/character/Character.h"
#include "minigames/the_floor_is_lava/TheFloorIsLava_Events.h"
#include "minigames/the_floor_is_lava/TheFloorIsLava_Level.h"
#include "minigames/the_floor_is_lava/TheFloorIsLava_LevelConfig.h"

namespace Game {

using LFramework::ExtensionsVector2;
using LFramework::StaticBus;

void TheFloorIsLava_AI_Manager::Awake() {
    StaticBus<Event_TheFloorIsLava_LevelConstructed>::Subscribe(this, &TheFloorIsLava_AI_Manager::OnLevelConstructed);
    StaticBus<Event_TheFloorIsLava_Result>::Subscribe(this, &TheFloorIsLava_AI_Manager::OnResult);
}

void TheFloorIsLava_AI_Manager::OnDestroy() {
    StaticBus<Event_TheFloorIsLava_LevelConstructed>::Unsubscribe(this, &TheFloorIsLava_AI_Manager::OnLevelConstructed);
    StaticBus<Event_TheFloorIsLava_Result>::Unsubscribe(this, &TheFloorIsLava_AI_Manager::OnResult);
}

void TheFloorIsLava_AI_Manager::OnLevelConstructed(Event_TheFloorIsLava_LevelConstructed*) {
    TheFloorIsLava_Level* level = TheFloorIsLava_Static::level();
    if (!_aiPrefab || level == nullptr || level->points() == nullptr || level->points()->spawnPoint() == nullptr)
        return;
    const engine::Transform& spawn = *level->points()->spawnPoint();
    // Starting the list afresh means OnResult reaches only the runners made for the latest level.
    _ai.clear();
    for (int i = 0; i < _count; ++i) {
        AI* ai = engine::Instantiate(*_aiPrefab).GetInChildren<AI>(true);
        if (ai == nullptr) continue;
        const float x = ExtensionsVector2::RandomWithin(_aiRandomPositionRange);
        const float z = ExtensionsVector2::RandomWithin(_aiRandomPositionRange);
        // Two separate draws scatter the runners in x and z while the height stays that of the
        // spawn point: draws of 1.5 and -0.5 around (0, 3, 0) give (1.5, 3, -0.5).
        ai->character().Revive(spawn.position() + engine::Vector3(x, 0.0f, z), spawn.rotation());
        ai->gameObjectCached().Add<TheFloorIsLava_AI_Character>();
        const float idle = ExtensionsVector2::RandomWithin(_aiIdleDurationRange);
        // Equal ends fix the pause for each runner: a draw of 0.3 makes the range 0.3 to 0.3, so
        // runners differ from one another but each keeps its own pace.
        ai->SetIdleDurationRange({idle, idle});
        _ai.emplace_back(ai);
    }
}

void TheFloorIsLava_AI_Manager::OnResult(Event_TheFloorIsLava_Result* event) {
    if (event == nullptr || !event->isWin()) return;
    for (auto& ai : _ai)
        if (ai) ai->Win();
}

void TheFloorIsLava_AI_Character::Awake() {
    StaticBus<Event_TheFloorIsLava_LevelStart>::Subscribe(this, &TheFloorIsLava_AI_Character::OnLevelStart);
}

void TheFloorIsLava_AI_Character::OnDestroy() {
    StaticBus<Event_TheFloorIsLava_LevelStart>::Unsubscribe(this, &TheFloorIsLava_AI_Character::OnLevelStart);
}

void TheFloorIsLava_AI_Character::OnLevelStart(Event_TheFloorIsLava_LevelStart*) {
    // The check keeps a repeated start event from adding a second follower to the same runner.
    if (!gameObjectCached().Has<AIFollowWaypoint>()) gameObjectCached().Add<AIFollowWaypoint>();
}

}  // namespace Game
