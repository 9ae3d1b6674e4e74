/*
 * Shows the climb's progress and passes a paid skip on as eventSkip. The bar and the skip button
 * are both refreshed from the saved checkpoint index, once at start and again on each change.
 */
#include "minigames/tower_of_hell/TowerOfHell_GUI.h"

#include "engine/core/GameObject.h"
#include "minigames/tower_of_hell/DataTowerOfHell.h"
#include "minigames/tower_of_hell/TowerOfHell_Helper.h"

namespace Game {

void TowerOfHell_GUI::Awake() {
    DataTowerOfHell::checkpointIndex().eventValueChanged.Add(this, &TowerOfHell_GUI::CheckpointIndex_EventValueChanged);
}

void TowerOfHell_GUI::OnDestroy() {
    // The saved value belongs to the data block, not to this HUD, so the listener must be taken
    // off here.
    DataTowerOfHell::checkpointIndex().eventValueChanged.Remove(this,
                                                                &TowerOfHell_GUI::CheckpointIndex_EventValueChanged);
}

void TowerOfHell_GUI::Start() {
    // A skip paid for after this HUD has gone reaches nobody.
    if (EasyObby_GUI_StageSkip* skip = _btnSkipStage.Get()) skip->EventSkip().Add(*this, [this] { eventSkip.Raise(); });
    // The event reports only changes, so the loaded progress has to be drawn once here.
    UpdateProgress();
}

void TowerOfHell_GUI::CheckpointIndex_EventValueChanged(int) { UpdateProgress(); }

void TowerOfHell_GUI::UpdateProgress() {
    const float progress = TowerOfHell_Helper::GetProgress();
    if (UIProgressBar* bar = _progressBar.Get()) bar->UpdateProgress(progress, 0);
    if (EasyObby_GUI_StageSkip* skip = _btnSkipStage.Get()) skip->gameObject().SetActive(progress < 1.0f);
}

}  // namespace Game
