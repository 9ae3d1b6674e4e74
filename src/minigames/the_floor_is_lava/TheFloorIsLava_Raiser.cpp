/*
 * Moves the lava plane through a round. The constructed event sizes it to the map, puts it at the
 * bottom and hides it; Raise then shows it and sets the flag that lets Update lift it each frame.
 * The flag drops when the player dies or the lava reaches its height, and another Raise sets it
 * going again from where it is.
 */
#include "minigames/the_floor_is_lava/TheFloorIsLava_Raiser.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "game/character/CharacterEvents.h"
#include "minigames/the_floor_is_lava/TheFloorIsLava_Events.h"
#include "minigames/the_floor_is_lava/TheFloorIsLava_Level.h"
#include "minigames/the_floor_is_lava/TheFloorIsLava_LevelConfig.h"

namespace Game {

using LFramework::StaticBus;

void TheFloorIsLava_Raiser::Awake() {
    StaticBus<Event_TheFloorIsLava_LevelConstructed>::Subscribe(this, &TheFloorIsLava_Raiser::OnLevelConstructed);
    StaticBus<Event_Player_Die>::Subscribe(this, &TheFloorIsLava_Raiser::OnPlayerDie);
}

void TheFloorIsLava_Raiser::OnDestroy() {
    StaticBus<Event_TheFloorIsLava_LevelConstructed>::Unsubscribe(this, &TheFloorIsLava_Raiser::OnLevelConstructed);
    StaticBus<Event_Player_Die>::Unsubscribe(this, &TheFloorIsLava_Raiser::OnPlayerDie);
}

void TheFloorIsLava_Raiser::Start() {
    if (_platformLava) _platformLava->gameObject().SetActive(false);
}

void TheFloorIsLava_Raiser::OnLevelConstructed(Event_TheFloorIsLava_LevelConstructed*) {
    TheFloorIsLava_Level* level = TheFloorIsLava_Static::level();
    if (level == nullptr || !_platformLava) return;
    // A height of 30 over 60 seconds gives 0.5 a second; a duration of zero gives no speed instead
    // of a division by zero.
    _raiseSpeed = level->lavaDuration() > 0.0f ? level->lavaHeight() / level->lavaDuration() : 0.0f;
    const engine::Bounds& bounds = level->bounds();
    // Extents are half sizes and the mesh spans 10, so an extent of 25 is a width of 50 and a
    // scale of 5.
    _platformLava->SetLocalScale({bounds.extents.x * 2.0f * 0.1f, 1.0f, bounds.extents.z * 2.0f * 0.1f});
    _platformLava->SetPosition({bounds.center.x, bounds.center.y - bounds.extents.y, bounds.center.z});
    _platformLava->gameObject().SetActive(false);
}

void TheFloorIsLava_Raiser::OnPlayerDie(Event_Player_Die*) { _raiseEnable = false; }

void TheFloorIsLava_Raiser::Raise(float deltaY) {
    if (!_platformLava) return;
    // The shift is relative to the present position, so a negative value lowers the lava before it
    // rises again.
    _platformLava->SetPosition(_platformLava->position() + engine::Vector3(0.0f, deltaY, 0.0f));
    _platformLava->gameObject().SetActive(true);
    _raiseEnable = true;
}

void TheFloorIsLava_Raiser::Update() {
    TheFloorIsLava_Level* level = TheFloorIsLava_Static::level();
    if (!_raiseEnable || !_platformLava || level == nullptr) return;
    const float dt = engine::Application::Current().time().deltaTime();
    engine::Vector3 position = _platformLava->position();
    position.y += _raiseSpeed * dt;
    _platformLava->SetPosition(position);
    const float height = level->lavaHeight();
    // With height 30, duration 60 and the lava at y 12, 18 / 30 * 60 leaves 36 seconds.
    if (height > 0.0f) eventTimeRemain.Raise((height - position.y) / height * level->lavaDuration());
    if (position.y >= height) {
        position.y = height;
        _platformLava->SetPosition(position);
        // Cleared before the event, so a listener that calls Raise keeps the lava rising.
        _raiseEnable = false;
        eventComplete.Raise();
    }
}

}  // namespace Game
