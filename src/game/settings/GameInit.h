#pragma once

#include "framework/core/MonoSingleton.h"

namespace Game {

/// The persistent object that applies the frame rate, the saved volumes, vibration and the
/// interstitial switch once, and keeps following the saved cells for the rest of the launch.
class GameInit final : public LFramework::MonoSingleton<GameInit> {
public:
    /// Start-up hook: makes the object from `FactoryPrefab`'s template.
    static void StartupInit();
    void Start() override;
};

/// Puts the time scale back to 1 on every scene change, whatever paused it.
struct TimeManager {
    static void InitOnStartup();
    static void Pause();
    static void Resume();
};

/// The start-up hooks, run once per launch after the first scene has loaded.
void RunStartupHooks();

}  // namespace Game
