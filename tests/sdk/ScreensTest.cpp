#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvents.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiBatchRenderer.h"
#include "engine/ui/UiSystem.h"
#include "sdk/SdkFixture.h"
#include "sdk/splash/SplashContent.h"

using namespace Quoril;

namespace {

/// Pictures of the SDK's screens. They are written to HOPYARD_PICTURES, when set, for a person to
/// look at; the checks here only catch a screen that draws nothing of itself.
class ScreensTest : public sdk_testing::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        auto& display = engine::AppStore<engine::Display>();
        display.Open({.width = 1280, .height = 720, .headless = true});
        auto& ui = engine::UiSystem::Get();
        ui.SetRenderer(&engine::AppStore<engine::UiBatchRenderer>());
        ui.SetFontMetrics(&engine::AppStore<engine::UiBatchRenderer>());
        engine::AppStore<engine::Input>().Queue(engine::WindowEvent{{1280, 720}, {0, 0, 1280.0f, 720.0f}});
        Quoril::SdkSettings settings = BaseSettings();
        settings.logServerUrl = "http://127.0.0.1:9/log/v2";
        settings.remoteConfig = {{"adsConfigStr", R"({"showAppOpenFirst":false})"}};
        Configure(settings);
    }
    engine::Picture Shot(const char* name) {
        engine::Picture picture = engine::AppStore<engine::RenderSystem>().Capture();
        if (const char* dir = std::getenv("HOPYARD_PICTURES")) picture.WritePng(std::filesystem::path(dir) / name);
        return picture;
    }
    static float Distance(engine::Color a, engine::Color b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }
};

TEST_F(ScreensTest, SplashShowsTheStudioLogoThenTheLoadingBar) {
    app().scenes().AddToBuild("Splash", [] { BuildSplashScene(); });
    app().scenes().AddToBuild("Home", [] { engine::GameObject::Create("home"); });
    app().scenes().LoadScene(0);
    Run(1);
    const engine::Picture logo = Shot("splash-logo.png");
    EXPECT_GT(Distance(logo.At(640, 380), logo.At(20, 20)), 0.5f) << "the logo stands out from the page";
    Run(4);
    const engine::Picture loading = Shot("splash-loading.png");
    EXPECT_GT(Distance(loading.At(400, 540), loading.At(900, 540)), 0.3f) << "the bar is half full";
}

TEST_F(ScreensTest, TheOtherStudioHasItsOwnLogo) {
    Quoril::SdkSettings settings = BaseSettings();
    settings.studio = "M7R";
    settings.logServerUrl = "http://127.0.0.1:9/log/v2";
    settings.remoteConfig = {{"adsConfigStr", R"({"showAppOpenFirst":false})"}};
    Configure(settings);
    app().scenes().AddToBuild("Splash", [] { BuildSplashScene(); });
    app().scenes().LoadScene(0);
    Run(1);
    const engine::Picture logo = Shot("splash-logo-m7r.png");
    EXPECT_GT(Distance(logo.At(640, 400), logo.At(20, 20)), 0.5f) << "the hexagon below its lettering";
}

}  // namespace
