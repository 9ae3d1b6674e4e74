/*
 * Supplies the growing course's hooks for the shared checkpoint flow and carries the size hints to
 * the player's GUI. Tunables come from FactoryGrowObby. A hint travels from a GrowObby_Tutorial
 * zone over TutorialBus to GrowObby_Player, which hands it to the size slider, so zones need no
 * link to the GUI.
 */
#include "minigames/grow_obby/GrowObby.h"

#include "game/character/Character.h"
#include "game/character/CharacterScale.h"
#include "game/log/LogHelper.h"
#include "game/player/Player.h"
#include "game/player/PlayerGUIScale.h"
#include "minigames/grow_obby/FactoryGrowObby.h"

namespace Game {

int GrowObbyCourse::CheckpointCount() { return FactoryGrowObby::checkpointCount(); }
void GrowObbyCourse::LogCheckpoint(int index) { LogHelper::GrowObby_Checkpoint(index); }
float GrowObbyCourse::ReviveDelay() { return FactoryGrowObby::reviveDelay(); }
engine::Vector3 GrowObbyCourse::CheckpointSize() { return FactoryGrowObby::checkpointSize(); }

// The size is not saved: a new pad and a death both start the avatar at size 1 again. The scale
// refuses a reset that would wedge a grown avatar under a low ceiling.
void GrowObbyCourse::OnCheckpointTaken(Character& character) {
    // A character without a scale component is left as it is.
    if (CharacterScale* scale = character.scale()) scale->SetScale(1.0f);
}
void GrowObbyCourse::OnDeath(Character& character) {
    if (CharacterScale* scale = character.scale()) scale->SetScale(1.0f);
}

void GrowObbyCourse::OnPlayerCreated(Player& player) { player.SetEnabledScale(true); }

engine::Event<>& GrowObbyCourse::GuiEventSkip(GrowObby_GUI& gui) { return gui.eventSkip(); }

void GrowObbyCourse::ShowProgress(UIProgressBar& bar, int saved, int last) {
    // Saved 3 of last 7 gives 0.4286. The cast comes before the division, as whole numbers would
    // give 0. A last of 0 shows a full bar instead of dividing by zero.
    bar.UpdateProgress(last > 0 ? static_cast<float>(saved) / static_cast<float>(last) : 1.0f, 2);
}

using TutorialBus = LFramework::StaticBus<Event_GrowObby_Tutorial>;

void GrowObby_Player::Awake() {
    // The override replaces the base version, so the shared set-up has to be called by hand.
    CoursePlayer::Awake();
    Constructed::Subscribe(this, &GrowObby_Player::StaticBus_GrowObby_Constructed);
    TutorialBus::Subscribe(this, &GrowObby_Player::StaticBus_GrowObby_Tutorial);
}

void GrowObby_Player::OnDestroy() {
    Constructed::Unsubscribe(this, &GrowObby_Player::StaticBus_GrowObby_Constructed);
    TutorialBus::Unsubscribe(this, &GrowObby_Player::StaticBus_GrowObby_Tutorial);
}

// A hint that arrives before the player or its slider exists is dropped, not kept for later.
void GrowObby_Player::StaticBus_GrowObby_Tutorial(Event_GrowObby_Tutorial* event) {
    Player* player = Player::HasInstance() ? Player::Instance() : nullptr;  // never create one
    if (event == nullptr || player == nullptr || player->guiScale() == nullptr) return;
    player->guiScale()->SetTutorial(event->isUp, event->isEnabled);
}

void GrowObby_Tutorial::OnTriggerEnter(Character& character) {
    if (character.isPlayer()) TutorialBus::Post(Event_GrowObby_Tutorial(_isUp, true));
}

// Sends the same _isUp as on entry, so leaving a grow zone hides the grow hint and not the shrink
// one.
void GrowObby_Tutorial::OnTriggerExit(Character& character) {
    if (character.isPlayer()) TutorialBus::Post(Event_GrowObby_Tutorial(_isUp, false));
}

}  // namespace Game
