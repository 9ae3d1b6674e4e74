/*
 * Draws the SDK's splash, popups, ad break and ad cards on a headless 1280 by 720 display and
 * samples pixels to see that something appeared. A picture is taken by Shot after the screen has
 * been given time to open. It is then compared either with itself at two points or with an earlier
 * picture at the same point. The popup test reuses one picture of the bare backdrop throughout, so
 * each popup has to be hidden before the next is shown.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvents.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBatchRenderer.h"
#include "engine/ui/UiSystem.h"
#include "sdk/QuorilSdk.h"
#include "sdk/SdkFixture.h"
#include "sdk/ads/AdsLoading.h"
#include "sdk/ads/QuorilAdsSdk.h"
#include "sdk/popups/Popups.h"
#include "sdk/remote/RemoteConfig.h"
#include "sdk/splash/SplashContent.h"
#include "services/AdMediation.h"

using namespace Quoril;

namespace {

/// Pictures of the SDK's screens. They are written to HOPYARD_PICTURES, when set, for a person to
/// look at; the checks here only catch a screen that draws nothing of itself.
class ScreensTest : public sdk_testing::SdkTest {
protected:
    // The base SetUp comes first, as the rest works on the application it prepares. The batch
    // renderer has two roles, drawing the UI and measuring its text, and is set for both. The
    // queued window event tells the UI the size of the display.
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
    // Taking a picture moves time on by one frame. With no directory in the environment nothing is
    // written, and the picture is still returned for the checks.
    engine::Picture Shot(const char* name) {
        Frames(1);  // the UI refills its batch in a frame
        engine::Picture picture = engine::AppStore<engine::RenderSystem>().Capture();
        if (const char* dir = std::getenv("HOPYARD_PICTURES")) picture.WritePng(std::filesystem::path(dir) / name);
        return picture;
    }
    // Adds up the differences of red, green and blue and ignores alpha. With channels from 0 to 1
    // the result runs from 0 to 3: the backdrop's colour against black gives 0.45 + 0.7 + 0.9 =
    // 2.05.
    static float Distance(engine::Color a, engine::Color b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }
};

TEST_F(ScreensTest, SplashShowsTheStudioLogoThenTheLoadingBar) {
    // The order of registration gives the index: Splash is 0, which LoadScene(0) opens, and Home
    // is 1.
    app().scenes().AddToBuild("Splash", [] { BuildSplashScene(); });
    app().scenes().AddToBuild("Home", [] { engine::GameObject::Create("home"); });
    app().scenes().LoadScene(0);
    Run(1);
    const engine::Picture logo = Shot("splash-logo.png");
    EXPECT_GT(Distance(logo.At(640, 380), logo.At(20, 20)), 0.5f) << "the logo stands out from the page";
    Run(4);
    const engine::Picture loading = Shot("splash-loading.png");
    // Both points lie at the same height on the bar, one left and one right of the middle at x =
    // 640. They differ while the fill has passed the first and not reached the second.
    EXPECT_GT(Distance(loading.At(400, 540), loading.At(900, 540)), 0.3f) << "the bar is half full";
}

TEST_F(ScreensTest, TheOtherStudioHasItsOwnLogo) {
    app().scenes().AddToBuild("Splash", [] { BuildSplashScene(); });
    app().scenes().LoadScene(0);
    Run(1);
    const engine::Picture usual = Shot("splash-logo-default.png");
    Quoril::SdkSettings settings = BaseSettings();
    settings.studio = "M7R";
    settings.logServerUrl = "http://127.0.0.1:9/log/v2";
    settings.remoteConfig = {{"adsConfigStr", R"({"showAppOpenFirst":false})"}};
    // The new studio has to be installed before the scene is loaded again, because loading runs
    // BuildSplashScene anew and that is when the other logo can be picked.
    Configure(settings);
    app().scenes().LoadScene(0);
    Run(1);
    const engine::Picture logo = Shot("splash-logo-m7r.png");
    EXPECT_GT(Distance(logo.At(640, 400), logo.At(20, 20)), 0.5f) << "the hexagon below its lettering";
    // Its own logo: over the logo's square, much of the picture differs from the other studio's.
    int differing = 0, all = 0;
    // The samples cover a square of 320 pixels around the centre, every fourth pixel each way: 80
    // rows of 80 points, 6400 in all. More than 640 of them have to differ, so a few changed edge
    // pixels are not enough.
    for (int y = 200; y < 520; y += 4) {
        for (int x = 480; x < 800; x += 4, ++all)
            if (Distance(logo.At(x, y), usual.At(x, y)) > 0.3f) ++differing;
    }
    EXPECT_GT(differing, all / 10) << differing << " of " << all << " points differ from the other studio's logo";
}

/// A plain scene behind the popups, so that their dimming shows.
void Backdrop() {
    engine::GameObject& canvas = engine::GameObject::CreateUI("Game");
    canvas.Add<engine::Canvas>({});
    engine::GameObject& page = engine::GameObject::CreateUI("Page", &canvas.transform());
    page.Get<engine::RectTransform>()->StretchByParent();
    page.Add<engine::Image>({._color = {0.45f, 0.7f, 0.9f, 1}});
}

TEST_F(ScreensTest, PopupsOverlayAndAdCards) {
    Backdrop();
    // This is the reference for the checks below, so it is taken before anything covers the
    // backdrop.
    const engine::Picture plain = Shot("backdrop.png");
    BuildPopupRating();
    PopupRating::ShowRate();
    Run(0.5);
    PopupRating::INSTANCE()->ApplyStars(3);
    const engine::Picture rating = Shot("popup-rating.png");
    EXPECT_GT(Distance(rating.At(640, 360), plain.At(640, 360)), 0.3f);
    // Hides the popup without waiting for it to close; otherwise it could still be in the next
    // picture and let that check pass on its own.
    PopupRating::INSTANCE()->ForceHideImmediate();

    PopupNoInternet& offline = BuildPopupNoInternet();
    RemoteConfig::CONFIG()->checkNoInternetEnable = true;
    offline.Show();
    Run(0.5);
    EXPECT_GT(Distance(Shot("popup-no-internet.png").At(640, 360), plain.At(640, 360)), 0.3f);
    offline.ForceHideImmediate();

    PopupPrivacy& privacy = BuildPopupPrivacy();
    // The qualified name calls the base class's Show directly and goes past any Show that the
    // privacy popup defines itself.
    privacy.PopupBase::Show();
    Run(0.5);
    EXPECT_GT(Distance(Shot("popup-privacy.png").At(640, 360), plain.At(640, 360)), 0.3f);
    privacy.ForceHideImmediate();

    AdsLoading& overlay = BuildAdsLoading();
    overlay.Show(nullptr);
    Frames(1);
    // This point is near the corner, not in the centre as for the popups, so it shows that the
    // overlay reaches the edge of the screen.
    EXPECT_GT(Distance(Shot("ads-break.png").At(20, 20), plain.At(20, 20)), 0.3f);
    RemoteConfig::CONFIG()->adsConfig->isAdsBreakSmallRect = true;
    overlay.Show(nullptr);
    Frames(1);
    Shot("ads-break-small.png");
    Run(2.5);

    QuorilSdk::InitOnStartup();
    Run(1);
    auto& network = engine::AppStore<services::AdMediation>();
    QuorilAdsSdk::ShowRewarded(nullptr, "revive", {});
    // An assertion, because the steps after it click the close button of the ad that is showing.
    ASSERT_TRUE(network.showing());
    EXPECT_GT(Distance(Shot("ad-rewarded.png").At(20, 20), plain.At(20, 20)), 0.3f);
    // The ad is closed through its button's click handler, the way a player would close it.
    network.closeButton()->OnPointerClick({});
    Run(61);
    // With the ad break turned off, the next picture is meant to show the interstitial's card and
    // not the break overlay.
    RemoteConfig::CONFIG()->adsConfig->adsBreakEnable = false;
    ASSERT_TRUE(QuorilAdsSdk::ShowInterstitial(std::nullopt, nullptr, {}));
    Shot("ad-interstitial.png");
    Run(1.2);
    network.closeButton()->OnPointerClick({});
    QuorilAdsSdk::ShowBanner();
    QuorilAdsSdk::ShowMREC("home", AdsViewPosition::TopRight);
    Frames(1);
    // The banner and the MREC have to be visible together: showing the second must not hide the
    // first.
    EXPECT_TRUE(network.bannerVisible() && network.mrecVisible());
    Shot("ad-banner-mrec.png");
}

}  // namespace
