#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "engine/math/Math.h"
#include "framework/core/MonoCached.h"

namespace Game {

class AI;
class Event_TheFloorIsLava_LevelConstructed;
class Event_TheFloorIsLava_LevelStart;
class Event_TheFloorIsLava_Result;

struct TheFloorIsLava_AI_ManagerFields {
    engine::Ref<engine::Template> _aiPrefab;             // a runner (AI and its Character)
    int _count = 5;                                      // runners per round
    engine::Vector2 _aiIdleDurationRange{0.0f, 0.5f};    // seconds; one fixed idle time per runner
    engine::Vector2 _aiRandomPositionRange{0.0f, 0.0f};  // metres of spawn offset on x and on z
};

/// Puts runners on each map at its spawn point; they cheer when the player wins.
class TheFloorIsLava_AI_Manager final : public engine::Component, private TheFloorIsLava_AI_ManagerFields {
public:
    using Fields = TheFloorIsLava_AI_ManagerFields;
    explicit TheFloorIsLava_AI_Manager(Fields fields = {}) : TheFloorIsLava_AI_ManagerFields(std::move(fields)) {}

    [[nodiscard]] const std::vector<engine::Ref<AI>>& ai() const noexcept { return _ai; }

    void Awake() override;
    void OnDestroy() override;

private:
    void OnLevelConstructed(Event_TheFloorIsLava_LevelConstructed* event);
    void OnResult(Event_TheFloorIsLava_Result* event);

    std::vector<engine::Ref<AI>> _ai;
};

/// Sets its runner roaming the map's waypoints once the fly-over has ended.
class TheFloorIsLava_AI_Character final : public LFramework::MonoCached {
public:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnLevelStart(Event_TheFloorIsLava_LevelStart* event);
};

}  // namespace Game
