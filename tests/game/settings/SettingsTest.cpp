/*
 * Checks that a change of a setting takes effect at once in the systems that depend on it, and
 * that the settings view suits the scene it is opened in. The fixture registers the init prefab
 * and three empty scenes, loads Splash and runs the game's startup hooks. Those hooks come first
 * because the tests rely on the links between saved data and the audio, vibration, ads and time
 * systems. Most checks run no frame after the change, so a link that waited for an update would
 * fail.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "framework/audio/AudioManager.h"
#include "framework/modules/Vibration.h"
#include "game/data/DataAds.h"
#include "game/data/DataSettings.h"
#include "game/settings/GameInit.h"
#include "game/settings/Settings.h"
#include "sdk/ads/QuorilAdsSdk.h"
#include "support/EngineFixture.h"
#include "support/GameInitPrefab.h"

namespace {

class SettingsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Registered before the startup hooks run, so that the prefab can be found by then; the
        // two frames at the end let what was created start.
        testing_support::RegisterGameInitPrefab(app().assets());
        app().scenes().AddToBuild("Splash", [] {});
        app().scenes().AddToBuild("Home", [] {});
        app().scenes().AddToBuild("Play", [] {});
        app().scenes().LoadScene("Splash");
        Game::RunStartupHooks();
        Frames(2);
    }
    /// A switch of the settings view over `type`, on its own object.
    Game::SettingsToggle& Toggle(Game::SettingsToggle::Type type) {
        engine::GameObject& object = engine::GameObject::Create("Toggle");
        // On is made before Off, which makes them children 0 and 1. The switch test reads them
        // back by those indexes, so the order matters.
        engine::GameObject& on = engine::GameObject::Create("On", &object.transform());
        engine::GameObject& off = engine::GameObject::Create("Off", &object.transform());
        object.Add<engine::Button>();
        return object.Add<Game::SettingsToggle>({._objOn = &on, ._objOff = &off, ._type = type});
    }
};

TEST_F(SettingsTest, SwitchesWriteOneOrZeroAndTheAudioAndVibrationFollowAtOnce) {
    // A value of 0.4 counts as on. The first click therefore writes 0 and the second 1, and the
    // 0.4 is not restored.
    Game::DataSettings::musicVolume().SetValue(0.4f);  // an odd saved value
    Game::SettingsToggle& music = Toggle(Game::SettingsToggle::Type::Music);
    Game::SettingsToggle& vibration = Toggle(Game::SettingsToggle::Type::Vibration);
    EXPECT_TRUE(music._isOn());
    music.Button_OnClick();
    EXPECT_EQ(Game::DataSettings::musicVolume().value(), 0.0f);
    // Read with no frame in between: the audio manager must follow the saved value itself.
    EXPECT_EQ(LFramework::AudioManager::volumeMusic().value(), 0.0f);
    music.Button_OnClick();
    EXPECT_EQ(Game::DataSettings::musicVolume().value(), 1.0f) << "on is 1, never the earlier value";
    EXPECT_EQ(LFramework::AudioManager::volumeMusic().value(), 1.0f);
    vibration.Button_OnClick();
    EXPECT_FALSE(LFramework::Vibration::Enabled());
    EXPECT_TRUE(music.transform().GetChild(0).gameObject().activeSelf()) << "the on look shows";
    EXPECT_FALSE(music.transform().GetChild(1).gameObject().activeSelf());
}

// The saved switch and IsRemoveAds are opposites, and both directions are tried: interstitials off
// means ads removed, and on again brings them back.
TEST_F(SettingsTest, TheInterstitialSwitchRemovesAdsAtOnce) {
    EXPECT_FALSE(Quoril::QuorilAdsSdk::IsRemoveAds());
    Game::DataAds::interEnabled().SetValue(false);
    EXPECT_TRUE(Quoril::QuorilAdsSdk::IsRemoveAds());
    Game::DataAds::interEnabled().SetValue(true);
    EXPECT_FALSE(Quoril::QuorilAdsSdk::IsRemoveAds());
}

TEST_F(SettingsTest, EverySceneChangePutsTheTimeScaleBackToOne) {
    Game::TimeManager::Pause();
    EXPECT_EQ(app().time().timeScale(), 0.0f);
    // Leaving a paused game would otherwise start the next scene stopped at scale 0. The check
    // follows the load directly, without a frame.
    app().scenes().LoadScene("Play");
    EXPECT_EQ(app().time().timeScale(), 1.0f);
}

TEST_F(SettingsTest, TheSettingsViewHasAHomeButtonAndATallerPanelOutsideTheHomeScreen) {
    // Here home tells whether the home button should be active, which is false in the scene of
    // that name.
    struct Case {
        const char* scene;
        bool home;
        float height;
    };
    for (const Case c : {Case{"Home", false, Game::Settings::kPanelHeightHome},
                         Case{"Play", true, Game::Settings::kPanelHeightPlay}}) {
        app().scenes().LoadScene(c.scene);
        // The view is made after the load because its layout depends on the current scene, and the
        // frame below lets it start before it is measured.
        engine::GameObject& view = engine::GameObject::CreateUI("Settings");
        engine::GameObject& panel = engine::GameObject::CreateUI("Panel", &view.transform());
        engine::GameObject& home = engine::GameObject::CreateUI("Home", &panel.transform());
        home.Add<engine::Button>();
        // The cast holds because CreateUI gives its objects a RectTransform.
        view.Add<Game::Settings>(
            {._panel = &static_cast<engine::RectTransform&>(panel.transform()), ._objHome = &home});
        Frames(1);
        EXPECT_EQ(home.activeSelf(), c.home) << c.scene;
        EXPECT_EQ(static_cast<engine::RectTransform&>(panel.transform()).rect().height, c.height) << c.scene;
    }
}

}  // namespace
