#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"
#include "engine/math/Math.h"
#include "engine/tween/Tween.h"
#include "framework/core/MonoCached.h"

namespace Game {

class Character;
class Event_Player_Die;
class TowerOfHell_Character_TransformCheck;
class TowerOfHell_GUI;

struct TowerOfHell_MasterFields {
    engine::Ref<engine::Transform> _playerStartPoint{};  // where a first visit and a kill begin
    float _dropThreshold = 10.0f;                        // metres between stable poses that pass unasked
    float _reviveAfterKillDuration = 2.0f;               // seconds, game time
    engine::AssetReference _reviveView{};                // TowerOfHell_Revive
    engine::AssetReference _guiView{};                   // TowerOfHell_GUI
    engine::Bounds _levelBounds{};                       // a saved pose outside it is not resumed
};

/// The climb: resumes where the player last stood, offers a revive after a long drop, returns a
/// killed player to the foot, and moves a skipping player onto the next checkpoint.
class TowerOfHell_Master final : public LFramework::MonoCached, private TowerOfHell_MasterFields {
public:
    using Fields = TowerOfHell_MasterFields;
    explicit TowerOfHell_Master(Fields fields = {}) : TowerOfHell_MasterFields(std::move(fields)) {}

    [[nodiscard]] TowerOfHell_GUI* gui() const noexcept { return _gui.Get(); }
    [[nodiscard]] bool isReviveShowing() const noexcept { return _isReviveShowing; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// At the pose, or at the start point when none is saved, or when the pose is unusable.
    void RevivePlayer(const engine::Vector3& position, const engine::Quaternion& rotation);
    void GUI_EventSkip();
    void Revive_EventRevive(bool isSuccess);

private:
    [[nodiscard]] bool IsUsablePose(const engine::Vector3& position, const engine::Quaternion& rotation) const;
    void ReviveAtCheckpoint(int index);
    void TransformCheck_EventTransformStable(TowerOfHell_Character_TransformCheck* check);
    void StaticBus_Player_Die(Event_Player_Die* event);
    engine::Task<> SpawnGUIView();
    engine::Task<> SpawnReviveView();

    struct ReviveShowingGuard;

    engine::Ref<Character> _character;
    engine::Ref<TowerOfHell_GUI> _gui;
    engine::Tween _tween;
    bool _isReviveShowing = false;
};

}  // namespace Game
