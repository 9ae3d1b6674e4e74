/*
 * Tracks one racer's furthest checkpoint and brings it back there after a death. Checkpoint events
 * move the progress forward, and a death starts a delayed Respawn that reads it. The level must be
 * set before Awake, which takes the first pad from it.
 */
#include "minigames/parkour_race/ParkourRace_Character.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/character/Character.h"
#include "game/data/FactoryConfig.h"
#include "minigames/parkour_race/ParkourRace_Events.h"
#include "minigames/parkour_race/ParkourRace_Level.h"

namespace Game {

void ParkourRace_Character::Awake() {
    _character = gameObject().Get<Character>();
    // The start pad is where everyone begins, so taking it again plays nothing.
    if (ParkourRace_Level* level = ParkourRace_Static::level()) _checkpoint = level->first();
    LFramework::StaticBus<Event_ParkourRace_Checkpoint>::Subscribe(this, &ParkourRace_Character::StaticBus_Checkpoint);
}

void ParkourRace_Character::Start() {
    if (Character* character = _character.Get())
        character->eventDie.Add(this, &ParkourRace_Character::Character_EventDie);
}

void ParkourRace_Character::OnDestroy() {
    LFramework::StaticBus<Event_ParkourRace_Checkpoint>::Unsubscribe(this,
                                                                     &ParkourRace_Character::StaticBus_Checkpoint);
    if (Character* character = _character.Get())
        character->eventDie.Remove(this, &ParkourRace_Character::Character_EventDie);
    // The delayed call captures this, so it must not outlive the component.
    _tween.Kill();
}

// The bus is shared by the racers, so each component sees the others' events too and drops those
// not about its own character.
void ParkourRace_Character::StaticBus_Checkpoint(Event_ParkourRace_Checkpoint* event) {
    Character* character = _character.Get();
    ParkourRace_Checkpoint* reached = event->checkpoint();
    if (character == nullptr || event->character() != character || reached == nullptr) return;
    // Progress only moves forward: going back, or touching the same pad again, changes nothing.
    if (const ParkourRace_Checkpoint* current = _checkpoint.Get(); current && reached->index() <= current->index())
        return;
    // From pad 3, pads 2 and 3 are ignored while pad 5 is taken even if 4 was missed.
    _checkpoint = reached;
    if (character->isPlayer() && reached->index() >= 1) reached->PlayFX();
}

void ParkourRace_Character::Character_EventDie() {
    // A second death during the wait restarts the delay instead of queuing another respawn.
    _tween.Kill();
    _tween = engine::Tweens::DelayedCall(
        FactoryConfig::parkourRaceReviveDelay(), [this] { Respawn(); }, false);
    _tween.SetTarget(*this);
}

// Reads the checkpoint when the delay ends, not at the death. A pad at height 4 revives the racer
// at height 5, turned the way the pad faces; with no checkpoint the spot is one unit above the
// origin.
void ParkourRace_Character::Respawn() {
    Character* character = _character.Get();
    if (character == nullptr) return;
    if (const ParkourRace_Checkpoint* checkpoint = _checkpoint.Get()) {
        const engine::Transform& t = checkpoint->transform();
        character->Revive(t.position() + engine::Vector3(0.0f, 1.0f, 0.0f), t.rotation());
    } else {
        character->Revive(engine::Vector3(0.0f, 1.0f, 0.0f), engine::kIdentity);
    }
}

}  // namespace Game
