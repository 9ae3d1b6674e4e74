/*
 * Saves the climb's progress when the player lands on a checkpoint. A contact that passes the
 * index test stores the index, plays the effects, notifies the player, and may lead to an ad or a
 * skin offer.
 */
#include "minigames/tower_of_hell/TowerOfHell_Checkpoint.h"

#include "engine/core/GameObject.h"
#include "framework/audio/AudioManager.h"
#include "framework/view/ViewContainer.h"
#include "game/ads/AdsHelper.h"
#include "game/character/Character.h"
#include "game/hud/UINotificationText.h"
#include "game/log/LogHelper.h"
#include "game/skins/FactoryCharacter.h"
#include "minigames/tower_of_hell/DataTowerOfHell.h"
#include "sdk/remote/RemoteConfig.h"

namespace Game {

void TowerOfHell_Checkpoint::OnCollisionEnter(Character& character) {
    if (!character.isPlayer()) return;
    // After a refused offer the next checkpoint touched is taken even when it lies lower.
    if (DataTowerOfHell::checkpointIndex().value() >= _index && !DataTowerOfHell::checkpointPenalty()) return;
    // With 5 saved, touching 3 gets here only under the penalty, and then 3 replaces 5. The change
    // also refreshes the HUD, which listens to this value.
    DataTowerOfHell::checkpointIndex().SetValue(_index);
    PlayFX();
    UINotificationText::Push("New checkpoint reached!");
    // One checkpoint uses up the penalty; after it only higher ones count again.
    DataTowerOfHell::SetCheckpointPenalty(false);
    AdStep();
    LogHelper::TowerOfHell_Checkpoint(_index);
}

void TowerOfHell_Checkpoint::PlayFX() {
    const engine::Transform& t = transform();
    if (const engine::Template* vfx = _vfx.Get()) engine::Instantiate(*vfx, t.position(), t.rotation());
    if (const LFramework::AudioConfig* sfx = _sfx.Get()) LFramework::AudioManager::Play(*sfx, false);
}

void TowerOfHell_Checkpoint::AdStep() {
    // This check gates the skin offer as well as the interstitial.
    if (!AdsHelper::IsInterstitialOKToShow(AdsPlacement::TowerOfHell_Checkpoint)) return;
    if (Quoril::RemoteConfig::CONFIG()->characterSkinUnlockEnable && !FactoryCharacter::IsAllSkinUnlocked()) {
        (void)LFramework::ViewHelper::PushAsync(FactoryCharacter::unlockView());  // optional: skipped if refused
    } else {
        AdsHelper::ShowInterstitialBreak(AdsPlacement::TowerOfHell_Checkpoint);
    }
}

}  // namespace Game
