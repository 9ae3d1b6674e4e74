/*
 * Runs one round of the lava game as a chain of events and delayed tasks. A constructed map starts
 * Timeline, which places the player, waits a second and plays the fly-over; OnFlyOverEnd then
 * enables the player and starts LavaCountdown, which sets the raiser going. From there the
 * raiser's two events drive the ticker and the win, while a death posts a loss. The last stable
 * pose is the shared state: it starts as the spawn pose, OnTimeRemain keeps it up to date, and
 * PlacePlayer returns the character to it.
 */
#include "minigames/the_floor_is_lava/TheFloorIsLava_Gameplay.h"

#include "engine/core/GameObject.h"
#include "engine/motor/KinematicCharacterMotor.h"
#include "engine/tween/Tween.h"
#include "framework/scene/SceneLoader.h"
#include "game/camera/CameraManager.h"
#include "game/camera/CameraTutorial.h"
#include "game/character/Character.h"
#include "game/character/CharacterEvents.h"
#include "game/hud/Announcement.h"
#include "game/log/LogHelper.h"
#include "game/player/Player.h"
#include "minigames/the_floor_is_lava/TheFloorIsLava_Events.h"
#include "minigames/the_floor_is_lava/TheFloorIsLava_Level.h"
#include "minigames/the_floor_is_lava/TheFloorIsLava_LevelConfig.h"
#include "minigames/the_floor_is_lava/TheFloorIsLava_Master.h"
#include "minigames/the_floor_is_lava/TheFloorIsLava_Raiser.h"

namespace Game {
namespace {

using LFramework::StaticBus;

Player* ScenePlayer() { return Player::HasInstance() ? Player::Instance() : nullptr; }
Character* PlayerCharacter() {
    Player* player = ScenePlayer();
    return player ? player->character() : nullptr;
}

}  // namespace

void TheFloorIsLava_Gameplay::Awake() {
    StaticBus<Event_TheFloorIsLava_LevelConstructed>::Subscribe(this, &TheFloorIsLava_Gameplay::OnLevelConstructed);
    StaticBus<Event_Player_Die>::Subscribe(this, &TheFloorIsLava_Gameplay::OnPlayerDie);
    StaticBus<Event_TheFloorIsLava_Revive>::Subscribe(this, &TheFloorIsLava_Gameplay::OnRevive);
    if (_raiser) {
        _raiser->eventTimeRemain.Add(this, &TheFloorIsLava_Gameplay::OnTimeRemain);
        _raiser->eventComplete.Add(this, &TheFloorIsLava_Gameplay::OnLavaComplete);
    }
}

void TheFloorIsLava_Gameplay::Start() { _master = gameObject().Get<TheFloorIsLava_Master>(); }

// The buses are static and outlive this component, so each bus subscription made in Awake is taken
// back here with the same method.
void TheFloorIsLava_Gameplay::OnDestroy() {
    StaticBus<Event_TheFloorIsLava_LevelConstructed>::Unsubscribe(this, &TheFloorIsLava_Gameplay::OnLevelConstructed);
    StaticBus<Event_Player_Die>::Unsubscribe(this, &TheFloorIsLava_Gameplay::OnPlayerDie);
    StaticBus<Event_TheFloorIsLava_Revive>::Unsubscribe(this, &TheFloorIsLava_Gameplay::OnRevive);
}

void TheFloorIsLava_Gameplay::OnLevelConstructed(Event_TheFloorIsLava_LevelConstructed*) {
    if (auto* config = TheFloorIsLava_Static::levelConfig()) LogHelper::TheFloorIsLava_Start(config->title());
    Timeline();
}

void TheFloorIsLava_Gameplay::PlacePlayer() {
    if (Character* character = PlayerCharacter())
        character->Revive(_lastPlayerStablePosition, _lastPlayerStableRotation);
}

engine::Task<> TheFloorIsLava_Gameplay::Timeline() {
    TheFloorIsLava_Level* level = TheFloorIsLava_Static::level();
    if (level == nullptr || level->points() == nullptr) co_return;
    TheFloorIsLava_LevelPoints& points = *level->points();
    // Without a spawn point the stored pose stays as it was, which for a fresh component is the
    // world origin with no rotation.
    if (points.spawnPoint() != nullptr) {
        _lastPlayerStablePosition = points.spawnPoint()->position();
        _lastPlayerStableRotation = points.spawnPoint()->rotation();
    }
    PlacePlayer();
    if (Character* character = PlayerCharacter()) character->gameObject().SetActive(true);
    co_await engine::Delay(1.0f);

    engine::Ref<engine::GameObject> indicator;
    if (_tutorialIndicator && points.highestPoint() != nullptr && points.cameraPoint() != nullptr) {
        const engine::Vector3 goal = points.highestPoint()->position();
        engine::GameObject& marker = engine::Instantiate(*_tutorialIndicator);
        marker.transform().SetPosition(goal);
        // Dropping the vertical part keeps the marker upright: a goal 5 above and 10 ahead of the
        // camera gives a look of 10 ahead and 0 up.
        const engine::Vector3 look = engine::ProjectOnPlane(goal - points.cameraPoint()->position(), {0, 1, 0});
        marker.transform().SetRotation(engine::LookRotation(engine::Normalize(look)));
        marker.transform().SetLocalScale(engine::Vector3(0.5f));
        indicator = &marker;
    }
    Player* player = ScenePlayer();
    CameraTutorial* flyOver = player && player->cameraManager() ? player->cameraManager()->cameraTutorial() : nullptr;
    // The round goes on without a fly-over: the end step runs at once and removes the marker made
    // above.
    if (flyOver == nullptr || points.cameraPoint() == nullptr) {
        OnFlyOverEnd(indicator);
        co_return;
    }
    // The fly-over may outlast this component, so the callback keeps handles and tests them before
    // use.
    engine::Ref<TheFloorIsLava_Gameplay> self = this;
    flyOver->Play(*points.cameraPoint()).OnComplete([self, indicator] {
        if (self) self->OnFlyOverEnd(indicator);
    });
}

void TheFloorIsLava_Gameplay::OnFlyOverEnd(engine::Ref<engine::GameObject> indicator) {
    if (Player* player = ScenePlayer()) player->SetEnabled(true);
    // The character has been active since before the fly-over, so it goes back to the stored pose
    // before the countdown.
    PlacePlayer();
    if (indicator) engine::Destroy(*indicator);
    if (TheFloorIsLava_Level* level = TheFloorIsLava_Static::level()) LavaCountdown(level->lavaDelay());
    StaticBus<Event_TheFloorIsLava_LevelStart>::Post(nullptr);
}

engine::Task<> TheFloorIsLava_Gameplay::LavaCountdown(int count) {
    // Zero is announced too and has its own second: a count of 3 announces 3, 2, 1 and 0, and the
    // lava starts after four seconds.
    for (int i = count; i >= 0; --i) {
        Announce(TheFloorIsLava_CountdownMessage(i), true);
        co_await engine::Delay(1.0f);
    }
    if (_raiser) _raiser->Raise(0.0f);
}

void TheFloorIsLava_Gameplay::Announce(const std::string& message, bool scale) {
    TheFloorIsLava_GUI* gui = _master ? _master->gui() : nullptr;
    Announcement* announcement = gui ? gui->announcement() : nullptr;
    if (announcement == nullptr) return;
    if (scale) {
        announcement->PushMessageScale(message);
    } else {
        announcement->PushMesseage(message);
    }
}

void TheFloorIsLava_Gameplay::OnTimeRemain(float timeRemain) {
    Character* character = PlayerCharacter();
    // A jump or a fall leaves the older pose in place, so a revive puts the player back on ground
    // that held them, not in mid-air.
    if (character != nullptr && character->motor() != nullptr &&
        character->motor()->groundingStatus().isStableOnGround) {
        _lastPlayerStablePosition = character->transform().position();
        _lastPlayerStableRotation = character->transform().rotation();
    }
    const double value = TheFloorIsLava_TickerValue(timeRemain);
    // Only a value below the last one announced is shown: 12, 12 and 11 give two messages. The
    // initial maximum lets the first value through.
    if (value < _lastLavaTime) {
        Announce(TheFloorIsLava_TickerMessage(value), false);
        _lastLavaTime = value;
    }
}

void TheFloorIsLava_Gameplay::OnLavaComplete() {
    if (Character* character = PlayerCharacter()) {
        character->Win();
        if (_vfxWin)
            engine::Instantiate(*_vfxWin, character->transform().position(), character->transform().rotation());
    }
    StaticBus<Event_TheFloorIsLava_Result>::Post(Event_TheFloorIsLava_Result(true));
}

void TheFloorIsLava_Gameplay::OnPlayerDie(Event_Player_Die*) {
    StaticBus<Event_TheFloorIsLava_Result>::Post(Event_TheFloorIsLava_Result(false));
}

void TheFloorIsLava_Gameplay::OnRevive(Event_TheFloorIsLava_Revive*) {
    // Lowered lava leaves more time than was last announced, so without this reset the ticker
    // would stay silent until the time fell below the old value.
    _lastLavaTime = std::numeric_limits<double>::max();
    if (_raiser) _raiser->Raise(-kReviveDrop);
    PlacePlayer();
}

void TheFloorIsLava_Gameplay::ReviveView_EventRevive(bool isRevive) {
    if (isRevive) {
        OnRevive(nullptr);
    } else {
        LFramework::SceneLoaderHelper::Reload();
    }
}

}  // namespace Game
