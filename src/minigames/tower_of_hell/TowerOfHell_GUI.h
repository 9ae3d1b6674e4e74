#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "framework/core/MonoCached.h"
#include "game/hud/UIProgressBar.h"
#include "minigames/checkpoint/EasyObby_GUI_StageSkip.h"

namespace Game {

struct TowerOfHell_GUIFields {
    engine::Ref<UIProgressBar> _progressBar{};
    engine::Ref<EasyObby_GUI_StageSkip> _btnSkipStage{};  // the courses' rewarded skip, onto the next checkpoint
};

/// The climb's HUD: the share of checkpoints reached and the stage skip while any is left. It does
/// not move the player: a paid skip raises `eventSkip` for the master.
class TowerOfHell_GUI final : public LFramework::MonoCached, private TowerOfHell_GUIFields {
public:
    using Fields = TowerOfHell_GUIFields;
    explicit TowerOfHell_GUI(Fields fields = {}) : TowerOfHell_GUIFields(std::move(fields)) {}

    [[nodiscard]] UIProgressBar* progressBar() const noexcept { return _progressBar.Get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    engine::Event<> eventSkip;

private:
    void CheckpointIndex_EventValueChanged(int value);
    void UpdateProgress();
};

}  // namespace Game
