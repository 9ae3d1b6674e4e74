#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "framework/patterns/StateMachine.h"

namespace engine {
class Transform;
}

namespace Game {

class AI;

/// Stands (walking back to the goal if pushed off it) until a time-out, or until a watched target
/// comes within a distance; completes only on stable ground.
class AIStateIdle final : public LFramework::IStateMachine {
public:
    explicit AIStateIdle(AI& ai) : _ai(&ai) {}

    void Init() override {}
    void OnStart() override { _time = 0.0f; }
    void OnUpdate() override;
    void OnStop() override {}

    void SetTimeOut(float timeOut);
    void SetTargetDistance(engine::Transform* target, float distance);

    engine::Event<> eventComplete;

private:
    void Complete();

    AI* _ai;
    float _time = 0.0f;
    float _timeOut = 0.0f;
    engine::Ref<engine::Transform> _target;
    float _targetDistance = 0.0f;
};

/// Walks to the goal, sidestepping characters in the way, and gives up after five seconds.
class AIStateChase final : public LFramework::IStateMachine {
public:
    static constexpr float kTimeOut = 5.0f;        // seconds before a chase gives up
    static constexpr float kEvadeDistance = 2.0f;  // metres from the blocker

    explicit AIStateChase(AI& ai) : _ai(&ai) {}

    void Init() override {}
    void OnStart() override;
    void OnUpdate() override;
    void OnStop() override {}

    [[nodiscard]] bool evading() const noexcept { return _evading; }
    [[nodiscard]] const engine::Vector3& evadePosition() const noexcept { return _evadePosition; }

    engine::Event<> eventComplete;

private:
    AI* _ai;
    bool _evading = false;
    engine::Vector3 _evadePosition{0.0f};
    float _timeOut = 0.0f;
};

}  // namespace Game
