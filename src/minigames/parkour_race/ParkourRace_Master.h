#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"
#include "framework/core/MonoCached.h"

namespace Game {

class Event_ParkourRace_Checkpoint;
class ParkourRace_GUI;
class ParkourRace_LevelConstructor;

struct ParkourRace_MasterFields {
    engine::AssetReference _viewGUI{};         // ParkourRace_GUI
    engine::AssetReference _viewResultWin{};   // ResultWin
    engine::AssetReference _viewResultLose{};  // ResultLose
};

/// The race: builds the saved level and the HUD, counts down, then decides the result at the
/// finish pad. The player wins by arriving before any runner has; a result is final.
class ParkourRace_Master final : public LFramework::MonoCached, private ParkourRace_MasterFields {
public:
    using Fields = ParkourRace_MasterFields;
    explicit ParkourRace_Master(Fields fields = {}) : ParkourRace_MasterFields(std::move(fields)) {}

    [[nodiscard]] ParkourRace_GUI* gui() const noexcept { return _gui.Get(); }
    [[nodiscard]] bool isInitialized() const noexcept { return _isInitialized; }
    [[nodiscard]] bool isFinished() const noexcept { return _isFinished; }
    [[nodiscard]] int characterFinishCount() const noexcept { return _characterFinishCount; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    engine::Task<> Construct();
    engine::Task<> Win();
    engine::Task<> Lose();

private:
    void StaticBus_Checkpoint(Event_ParkourRace_Checkpoint* event);
    /// Ends the race: true for the first result only.
    bool Finish();

    engine::Ref<ParkourRace_GUI> _gui;
    engine::Ref<ParkourRace_LevelConstructor> _levelConstrcutor;
    int _characterFinishCount = 0;
    bool _isFinished = false;
    bool _isInitialized = false;
};

}  // namespace Game
