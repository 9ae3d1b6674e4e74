/*
 * Puts the racers on the start pad, holds them there and lets them go, driven by the events of the
 * race master. The player's side and the runners' side take the same steps: place, hold and track
 * once the course is complete, then release when play starts. The runners are created as their
 * manager wakes, while the player's avatar is looked up only when the course is ready. Both sides
 * read the pad from ParkourRace_Static and reach the HUD through the master on their own game
 * object.
 */
#include "minigames/parkour_race/ParkourRace_Racers.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/motor/KinematicCharacterMotor.h"
#include "engine/physics/Rigidbody.h"
#include "game/ads/AdsHelper.h"
#include "game/ai/AI.h"
#include "game/ai/AIFollowWaypoint.h"
#include "game/character/Character.h"
#include "game/character/CharacterRenderer.h"
#include "game/player/Player.h"
#include "game/skins/FactoryCharacter.h"
#include "minigames/parkour_race/ParkourRace_Character.h"
#include "minigames/parkour_race/ParkourRace_Events.h"
#include "minigames/parkour_race/ParkourRace_GUI.h"
#include "minigames/parkour_race/ParkourRace_Level.h"
#include "minigames/parkour_race/ParkourRace_Master.h"

namespace Game {

namespace {

// The event type is deduced from the handler's parameter, so the handler's signature alone picks
// the bus. Pass the same target and method with false as were passed with true, or the
// subscription stays.
template <class E, class T>
void Listen(T* target, void (T::*method)(E*), bool on) {
    if (on)
        LFramework::StaticBus<E>::Subscribe(target, method);
    else
        LFramework::StaticBus<E>::Unsubscribe(target, method);
}

/// Two skins for the runners, unlike each other and unlike the player's where the list allows.
std::vector<CharacterSkinConfig*> RunnerSkins() {
    std::vector<CharacterSkinConfig*> pool;
    const CharacterSkinConfig* worn = FactoryCharacter::GetSkinCurrent();
    // The worn skin is left out by pointer. If it is the only one listed, the pool is empty and so
    // is the result.
    for (CharacterSkinConfig* skin : FactoryCharacter::Skins())
        if (skin != nullptr && skin != worn) pool.push_back(skin);
    std::vector<CharacterSkinConfig*> picked;
    for (int i = 0; i < 2 && !pool.empty(); ++i) {
        // The index relies on Range leaving out its upper bound: with 3 skins in the pool it has
        // to be 0, 1 or 2.
        const int at = engine::GetRandom().Range(0, static_cast<int>(pool.size()));
        picked.push_back(pool[static_cast<std::size_t>(at)]);
        // Taking the pick out of the pool keeps the second draw from landing on the same entry. A
        // pool of one yields one skin, so callers must check the size.
        pool.erase(pool.begin() + at);
    }
    return picked;
}

/// Tracks a racer on the progress strip of the race's HUD.
void Track(ParkourRace_Master* master, Character& character) {
    // The racer component is added even without a HUD; only the entry on the strip is skipped
    // then.
    auto& racer = character.gameObject().Add<ParkourRace_Character>();
    // The master sets its HUD before it posts the construct-complete event, so gui() is filled
    // when the handlers of that event call this.
    ParkourRace_GUI* gui = master ? master->gui() : nullptr;
    if (ParkourRace_GUI_Progress* progress = gui ? gui->progress() : nullptr) progress->Add(racer);
}

/// The motor off leaves the capsule to the solver, which keeps it upright (the motor froze its
/// rotation for good), so it stands still on the pad; letting go leaves that freeze alone.
void Hold(Character& character, bool hold) {
    character.SetEnabled(!hold);
    if (!hold) return;
    // With the motor off, speed left in the body would carry the avatar off its spot, so it is
    // cleared on holding. Releasing needs no such step.
    if (auto* body = character.gameObject().Get<engine::Rigidbody>()) body->SetVelocity(engine::Vector3(0.0f));
}

}  // namespace

Player* ParkourRace_Player::_player() { return Player::Instance(); }

// The master posts its first event from Start, so the handlers have to be subscribed earlier than
// that.
void ParkourRace_Player::Awake() {
    Listen(this, &ParkourRace_Player::StaticBus_Construct_Start, true);
    Listen(this, &ParkourRace_Player::StaticBus_Construct_Complete, true);
    Listen(this, &ParkourRace_Player::StaticBus_Gameplay_Start, true);
}

void ParkourRace_Player::Start() { _master = gameObject().Get<ParkourRace_Master>(); }

void ParkourRace_Player::OnDestroy() {
    Listen(this, &ParkourRace_Player::StaticBus_Construct_Start, false);
    Listen(this, &ParkourRace_Player::StaticBus_Construct_Complete, false);
    Listen(this, &ParkourRace_Player::StaticBus_Gameplay_Start, false);
    // The handle is set only on the path that also adds the death handler, so when it is null
    // there is nothing to remove.
    if (Character* character = _character.Get())
        character->eventDie.Remove(this, &ParkourRace_Player::Character_EventDie);
}

void ParkourRace_Player::StaticBus_Construct_Complete(Event_ParkourRace_Construct_Complete*) {
    const Player* player = _player();
    Character* character = player ? player->character() : nullptr;
    const ParkourRace_Level* level = ParkourRace_Static::level();
    const ParkourRace_Checkpoint* start = level ? level->first() : nullptr;
    // Leaving before _character is set also turns the later release into a no-op.
    if (character == nullptr || start == nullptr) return;
    _character = character;
    const engine::Transform& t = start->transform();
    // Half a metre above the pad's origin, along the world's up axis: a pad at height 2 puts the
    // avatar at 2.5.
    character->motor()->SetPositionAndRotation(t.position() + engine::Vector3(0.0f, 0.5f, 0.0f), t.rotation(), true);
    Hold(*character, true);
    character->eventDie.Add(this, &ParkourRace_Player::Character_EventDie);
    Track(_master.Get(), *character);
}

void ParkourRace_Player::StaticBus_Gameplay_Start(Event_ParkourRace_Gameplay_Start*) {
    if (Character* character = _character.Get()) Hold(*character, false);
}

void ParkourRace_Player::Character_EventDie() { AdsHelper::ShowInterstitialBreak(AdsPlacement::ParkourRace_Die); }

void ParkourRace_AIManager::Awake() {
    Listen(this, &ParkourRace_AIManager::StaticBus_Construct_Start, true);
    Listen(this, &ParkourRace_AIManager::StaticBus_Construct_Complete, true);
    Listen(this, &ParkourRace_AIManager::StaticBus_Gameplay_Start, true);
    _master = gameObject().Get<ParkourRace_Master>();
    const engine::Template* prefab = _aiPrefab.Get();
    if (prefab == nullptr) return;
    const std::vector<CharacterSkinConfig*> skins = RunnerSkins();
    for (std::size_t i = 0; i < _ai.size(); ++i) {
        AI* ai = engine::Instantiate(*prefab).Get<AI>();
        // The slot stays null and the later loops pass over it. The other runner keeps its own
        // index, and with it its side of the pad.
        if (ai == nullptr) continue;
        // There may be fewer skins than runners: with one skin, runner 0 loads it and runner 1
        // keeps the look of the prefab.
        if (CharacterRenderer* renderer = ai->character().rendererComp(); renderer && i < skins.size())
            (void)renderer->LoadSkin(skins[i]);
        ai->SetIdleDurationRange(_idleDurationRange);
        ai->gameObject().Add<ParkourRace_AI>();
        _ai[i] = ai;
    }
}

void ParkourRace_AIManager::OnDestroy() {
    Listen(this, &ParkourRace_AIManager::StaticBus_Construct_Start, false);
    Listen(this, &ParkourRace_AIManager::StaticBus_Construct_Complete, false);
    Listen(this, &ParkourRace_AIManager::StaticBus_Gameplay_Start, false);
}

void ParkourRace_AIManager::StaticBus_Construct_Complete(Event_ParkourRace_Construct_Complete*) {
    const ParkourRace_Level* level = ParkourRace_Static::level();
    const ParkourRace_Checkpoint* start = level ? level->first() : nullptr;
    if (start == nullptr) return;
    const engine::Transform& t = start->transform();
    for (std::size_t i = 0; i < _ai.size(); ++i) {
        AI* ai = _ai[i].Get();
        if (ai == nullptr) continue;
        // One metre either side of the player's spot, in world axes.
        const engine::Vector3 offset(-1.0f + 2.0f * static_cast<float>(i), 1.0f, 0.0f);
        // Index 0 gives x -1 and index 1 gives x +1, so for a pad at (10, 2, 5) the runners go to
        // (9, 3, 5) and (11, 3, 5), half a metre higher than the player.
        ai->motor().SetPositionAndRotation(t.position() + offset, t.rotation(), true);
        // Held like the player: a runner's sidestep from its neighbours must not start it early.
        Hold(ai->character(), true);
        Track(_master.Get(), ai->character());
    }
}

void ParkourRace_AIManager::StaticBus_Gameplay_Start(Event_ParkourRace_Gameplay_Start*) {
    for (const auto& ai : _ai) {
        if (!ai) continue;
        Hold(ai->character(), false);
        // The follower is added at the start and not in Awake, because the waypoint manager is
        // constructed only after the level has been instantiated.
        ai->gameObject().Add<AIFollowWaypoint>();
    }
}

}  // namespace Game
