#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "sdk/QuorilSdk.h"
#include "sdk/SdkFixture.h"
#include "sdk/ads/QuorilAdsSdk.h"
#include "sdk/demo/TestScene.h"
#include "sdk/popups/Popups.h"
#include "sdk/remote/RemoteConfig.h"
#include "services/AdMediation.h"

using namespace Quoril;

namespace {

class TestSceneTest : public sdk_testing::SdkTest {
protected:
    static void Tap(const char* name) {
        engine::GameObject* object = engine::Application::Current().world().Find(name);
        ASSERT_NE(object, nullptr) << name;
        object->Get<engine::Button>()->OnPointerClick({});
    }
};

TEST_F(TestSceneTest, InterstitialsRightAfterStartAndBackToBackUnderTestMode) {
    Quoril::SdkSettings settings = BaseSettings();
    settings.logServerUrl = "http://127.0.0.1:9/log/v2";
    Configure(settings);
    RemoteConfig::SetTestMode();  // as the scene does, before the first app-open ad loads
    QuorilSdk::InitOnStartup();
    Run(1);  // the SDK starts on the splash, well before this scene
    auto& network = engine::AppStore<services::AdMediation>();
    EXPECT_FALSE(network.showing()) << "test mode: no app-open ad over the splash";
    BuildTestScene();
    EXPECT_TRUE(RemoteConfig::isTestMode());
    EXPECT_TRUE(network.bannerVisible());
    for (int round = 0; round < 2; ++round) {
        Tap("ShowInterstitial");
        Run(2.1);  // the ad break, always on in test mode
        ASSERT_TRUE(network.showing()) << round;
        Run(1.1);
        network.closeButton()->OnPointerClick({});
        Run(0.6);  // the next one loads
    }
    Tap("ShowRate");
    EXPECT_TRUE(PopupRating::INSTANCE()->IsShown());
}

}  // namespace
