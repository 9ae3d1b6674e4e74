#include "minigames/tower_of_hell/TowerOfHell_GUI.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "game/ads/AdsHelper.h"
#include "minigames/tower_of_hell/DataTowerOfHell.h"
#include "minigames/tower_of_hell/TowerOfHell_Helper.h"

namespace Game {

void TowerOfHell_GUI::Awake() {
    DataTowerOfHell::checkpointIndex().eventValueChanged.Add(this, &TowerOfHell_GUI::CheckpointIndex_EventValueChanged);
}

void TowerOfHell_GUI::OnDestroy() {
    DataTowerOfHell::checkpointIndex().eventValueChanged.Remove(this,
                                                                &TowerOfHell_GUI::CheckpointIndex_EventValueChanged);
}

void TowerOfHell_GUI::Start() {
    if (engine::Button* skip = _btnSkipStage.Get()) skip->onClick.Add(this, &TowerOfHell_GUI::BtnSkipStage_OnClick);
    UpdateProgress();
}

void TowerOfHell_GUI::CheckpointIndex_EventValueChanged(int) { UpdateProgress(); }

void TowerOfHell_GUI::BtnSkipStage_OnClick() {
    // The ad's answer may come after this HUD is gone; it then raises nothing.
    engine::Ref<TowerOfHell_GUI> self(this);
    AdsHelper::ShowRewarded(
        [self](bool paid) {
            if (TowerOfHell_GUI* gui = self.Get(); gui != nullptr && paid) gui->eventSkip.Raise();
        },
        AdsPlacement::EasyObby_Skip_Stage);
}

void TowerOfHell_GUI::UpdateProgress() {
    const float progress = TowerOfHell_Helper::GetProgress();
    if (UIProgressBar* bar = _progressBar.Get()) bar->UpdateProgress(progress, 0);
    if (engine::Button* skip = _btnSkipStage.Get()) skip->gameObject().SetActive(progress < 1.0f);
}

}  // namespace Game
