/*
 * Connects saved settings to the systems that obey them when the game launches. RunStartupHooks
 * creates the GameInit object, registers the time scale reset and starts the play time log.
 * GameInit::Start then handles each setting in two steps, pushing the saved value once and
 * subscribing to later changes. Both steps are needed, since the subscription alone would leave
 * the systems at their own defaults until a setting changed.
 */
#include "game/settings/GameInit.h"

#include "engine/core/Application.h"
#include "engine/core/Template.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/MonoCallback.h"
#include "framework/modules/Vibration.h"
#include "game/data/DataAds.h"
#include "game/data/DataSettings.h"
#include "game/data/FactoryPrefab.h"
#include "game/log/LogPlayTime.h"
#include "sdk/ads/QuorilAdsSdk.h"

namespace Game {

void GameInit::StartupInit() {
    // Without a template no object is made here, so the settings are not applied by this route.
    if (const engine::Template* prefab = FactoryPrefab::gameInit()) engine::Instantiate(*prefab);
}

void GameInit::Start() {
    engine::Application::Current().SetTargetFrameRate(60);  // and no vertical sync: the limiter paces frames

    // The subscriptions last for the launch: this object is never destroyed.
    LFramework::AudioManager::volumeMusic().SetValue(DataSettings::musicVolume().value());
    LFramework::AudioManager::volumeSound().SetValue(DataSettings::soundVolume().value());
    DataSettings::musicVolume().eventValueChanged.Add(
        [](float v) { LFramework::AudioManager::volumeMusic().SetValue(v); });
    DataSettings::soundVolume().eventValueChanged.Add(
        [](float v) { LFramework::AudioManager::volumeSound().SetValue(v); });

    // Initialised before the saved switch is applied to it.
    LFramework::Vibration::Init();
    LFramework::Vibration::SetEnabled(DataSettings::vibration().value());
    DataSettings::vibration().eventValueChanged.Add([](bool on) { LFramework::Vibration::SetEnabled(on); });

    // The two switches have opposite senses: interstitials enabled (true) means remove-ads false.
    // The subscription below inverts in the same way.
    Quoril::QuorilAdsSdk::SetRemoveAds(!DataAds::interEnabled().value());
    DataAds::interEnabled().eventValueChanged.Add([](bool on) { Quoril::QuorilAdsSdk::SetRemoveAds(!on); });
}

void TimeManager::InitOnStartup() {
    // The handler captures nothing, so it depends on no object's lifetime.
    if (auto* callback = LFramework::MonoCallback::Instance())
        callback->EventActiveSceneChanged.Add([](engine::Scene, engine::Scene) { Resume(); });
}

void TimeManager::Pause() { engine::GetTime().SetTimeScale(0.0f); }

void TimeManager::Resume() { engine::GetTime().SetTimeScale(1.0f); }

void RunStartupHooks() {
    GameInit::StartupInit();
    TimeManager::InitOnStartup();
    LogPlayTime::Init();
}

}  // namespace Game
