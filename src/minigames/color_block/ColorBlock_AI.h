#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Task.h"
#include "engine/core/Template.h"
#include "engine/math/Math.h"
#include "framework/core/MonoCached.h"

namespace Game {

class AI;
class Event_ColorBlock_RoundStart;

struct ColorBlock_AI_ManagerFields {
    engine::Ref<engine::Template> _prefab;           // a computer-driven avatar (root with AI)
    int _count = 5;                                  // opponents to spawn
    engine::Vector2 _idleDurationRange{0.0f, 0.5f};  // seconds; one fixed idle time per opponent
    float _randomPositionRadius = 6.0f;              // metres around the origin they start in
};

/// Spawns the opponents: opponent i survives its first 2 i rounds, then walks to a wrong tile.
class ColorBlock_AI_Manager final : public engine::Component, private ColorBlock_AI_ManagerFields {
public:
    using Fields = ColorBlock_AI_ManagerFields;
    explicit ColorBlock_AI_Manager(Fields fields = {}) : ColorBlock_AI_ManagerFields(std::move(fields)) {}

    [[nodiscard]] const std::vector<engine::Ref<AI>>& ai() const noexcept { return _ai; }

    void Start() override;

private:
    std::vector<engine::Ref<AI>> _ai;
};

/// One opponent's round choices: a right tile while it has rounds left to survive, a wrong one
/// afterwards, and a fresh wrong one after each idle until it falls.
class ColorBlock_AI_Character final : public LFramework::MonoCached {
public:
    [[nodiscard]] int surviveCount() const noexcept { return _surviveCount; }
    [[nodiscard]] bool isSurvive() const noexcept { return _isSurvive; }

    void Construct(int surviveCount) { _surviveCount = surviveCount; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Task<> Wander();
    void OnRoundStart(Event_ColorBlock_RoundStart* event);
    void OnChaseComplete();
    void OnIdleComplete();
    void ChaseWrong();

    int _surviveCount = 0;
    bool _isSurvive = false;
    engine::Ref<AI> _ai;
};

}  // namespace Game
