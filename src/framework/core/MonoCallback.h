#pragma once

#include "engine/core/World.h"
#include "framework/core/MonoSingleton.h"

namespace LFramework {

/// The persistent dispatcher: hears the engine's frame, late, physics and application notices once
/// and raises them again as plain events, for `MonoBase` ticks and code that is not a component.
class MonoCallback final : public MonoSingleton<MonoCallback> {
public:
    engine::Event<> EventUpdate;
    engine::Event<> EventLateUpdate;
    engine::Event<> EventApplicationQuit;
    engine::Event<bool> EventApplicationPause;
    engine::Event<bool> EventApplicationFocus;
    engine::Event<> EventFixedUpdate;
    engine::Event<engine::Scene, engine::Scene> EventActiveSceneChanged;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    void RelaySceneChanged(engine::Scene previous, engine::Scene current);
};

}  // namespace LFramework
