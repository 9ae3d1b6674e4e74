#pragma once

#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"
#include "engine/core/Template.h"
#include "engine/math/Math.h"

namespace Game {

class Character;
class Event_Player_Die;
class Event_TheFloorIsLava_LevelConstructed;
class Event_TheFloorIsLava_Revive;
class TheFloorIsLava_Master;
class TheFloorIsLava_Raiser;

struct TheFloorIsLava_GameplayFields {
    engine::Ref<TheFloorIsLava_Raiser> _raiser;
    engine::Ref<engine::Template> _tutorialIndicator;  // the goal marker shown in the fly-over
    engine::Ref<engine::Template> _vfxWin;             // spawned at the player on a win
};

/// The round's timeline: the player placed, the fly-over, the countdown, the rising lava and
/// its ticker, then the win or the loss; a revive lowers the lava by ten metres.
class TheFloorIsLava_Gameplay final : public engine::Component, private TheFloorIsLava_GameplayFields {
public:
    using Fields = TheFloorIsLava_GameplayFields;
    static constexpr float kReviveDrop = 10.0f;  // metres the lava sinks on a revive

    explicit TheFloorIsLava_Gameplay(Fields fields = {}) : TheFloorIsLava_GameplayFields(std::move(fields)) {}

    [[nodiscard]] const engine::Vector3& lastPlayerStablePosition() const noexcept { return _lastPlayerStablePosition; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Same as a rewarded revive for true; a reload for false. Nothing calls it.
    void ReviveView_EventRevive(bool isRevive);

private:
    engine::Task<> Timeline();
    void OnFlyOverEnd(engine::Ref<engine::GameObject> indicator);
    /// Announces the seconds before the lava, one a second, and then sets it rising. It runs on
    /// through a death: the lava starts even while the revive offer is open.
    engine::Task<> LavaCountdown(int count);
    void OnTimeRemain(float timeRemain);
    void OnLavaComplete();
    void OnLevelConstructed(Event_TheFloorIsLava_LevelConstructed* event);
    void OnPlayerDie(Event_Player_Die* event);
    void OnRevive(Event_TheFloorIsLava_Revive* event);
    void PlacePlayer();
    void Announce(const std::string& message, bool scale);

    engine::Ref<TheFloorIsLava_Master> _master;
    double _lastLavaTime = std::numeric_limits<double>::max();
    engine::Vector3 _lastPlayerStablePosition{0.0f};
    engine::Quaternion _lastPlayerStableRotation = engine::kIdentity;
};

}  // namespace Game
