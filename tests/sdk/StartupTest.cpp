/*
 * Runs the SDK's start-up on a virtual clock and checks the scene, the ads, the remote values and
 * the stored preferences that result. A test enters either by loading the splash at build index 0
 * or by calling InitOnStartup directly. The fixture has already registered the scenes and applied
 * a configuration, so a test with other needs calls Configure again before it starts the SDK. The
 * clock advances through Run and Frames, which makes the lengths of those waits part of what is
 * being checked.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "sdk/QuorilSdk.h"
#include "sdk/SdkFixture.h"
#include "sdk/ads/ViewMaxUseAdmobNativeAds.h"
#include "sdk/core/AppUtils.h"
#include "sdk/popups/Popups.h"
#include "sdk/remote/RemoteConfig.h"
#include "sdk/splash/SplashContent.h"
#include "sdk/splash/SplashScene.h"
#include "services/AdMediation.h"
#include "services/RemoteConfigService.h"

using namespace Quoril;

namespace {

class StartupTest : public sdk_testing::SdkTest {
protected:
    // The base set-up comes first because Prepare already registers scenes on app().
    void SetUp() override {
        SdkTest::SetUp();
        Prepare();
    }
    // Registration order sets the build index: Splash becomes 0, the scene the tests load, and
    // Home becomes 1, where the splash leads. Both belong to the current application, so this has
    // to run again after Relaunch.
    void Prepare(Quoril::SdkSettings settings = BaseSettings()) {
        // Nothing listens there: the log client only queues and retries.
        settings.logServerUrl = "http://127.0.0.1:9/log/v2";
        // Fills in only an empty set of remote values, so a caller's own survive. The default
        // keeps the first app-open ad off, leaving the splash to run uninterrupted.
        if (settings.remoteConfig.empty()) settings.remoteConfig = {{"adsConfigStr", R"({"showAppOpenFirst":false})"}};
        Configure(settings);
        app().scenes().AddToBuild("Splash", [] { BuildSplashScene(); });
        app().scenes().AddToBuild("Home", [] { engine::GameObject::Create("home"); });
    }
    engine::Preferences& prefs() { return engine::AppStore<engine::Preferences>(); }
    const std::string& activeScene() { return app().scenes().GetActiveScene().name; }
};

TEST_F(StartupTest, SplashStartsTheSdkAndLeadsToBuildSceneOneAfterLogoFadeAndBar) {
    app().scenes().LoadScene(0);
    Frames(1);
    EXPECT_TRUE(QuorilSdk::isInitialized()) << "the start-up runs inside the splash's start";
    EXPECT_TRUE(SplashScene::inSplash());
    EXPECT_NE(ViewMaxUseAdmobNativeAds::INSTANCE(), nullptr) << "the native ad's view stands in the splash";
    // Brackets the scene change: one frame plus 7.3 s is about 7.32 s, just short of the 7.5 s
    // total, and the next 0.5 s goes past it.
    Run(7.3);
    EXPECT_EQ(activeScene(), "Splash");
    Run(0.5);
    EXPECT_EQ(activeScene(), "Home") << "about 7.5 s: logo 2 s, fade 0.5 s, bar 5 s";
    EXPECT_FALSE(SplashScene::inSplash());
    EXPECT_EQ(ViewMaxUseAdmobNativeAds::INSTANCE(), nullptr) << "and goes with it";
    EXPECT_NE(PopupNoInternet::INSTANCE(), nullptr) << "the SDK's popups outlive the splash";
    EXPECT_NE(PopupRating::INSTANCE(), nullptr);
}

TEST_F(StartupTest, TheFirstAppOpenAdMayShowOverTheSplashWhichThenGoesOn) {
    Quoril::SdkSettings settings = BaseSettings();
    settings.remoteConfig = {{"adsConfigStr", R"({"showAppOpenFirst":true})"}};
    // Configure alone is enough here, since SetUp has registered the scenes and Prepare would add
    // them a second time.
    Configure(settings);
    app().scenes().LoadScene(0);
    Run(1);
    auto& network = engine::AppStore<services::AdMediation>();
    ASSERT_TRUE(network.showing());
    Run(1.1);
    network.closeButton()->OnPointerClick({});
    Run(7.5);
    EXPECT_EQ(activeScene(), "Home");
}

// The app-open rule reads the splash's flag: once the splash is left, a first ad that loads late
// waits for the next resume instead of covering the home screen.
TEST_F(StartupTest, AFirstAppOpenAdThatLoadsAfterTheSplashIsNotShownByItself) {
    Quoril::SdkSettings settings = BaseSettings();
    settings.ads = AdsMode::NoFill;  // nothing loads while the splash shows
    settings.remoteConfig = {{"adsConfigStr", R"({"showAppOpenFirst":true})"}};
    Configure(settings);
    app().scenes().LoadScene(0);
    Run(8);
    ASSERT_EQ(activeScene(), "Home");
    auto& network = engine::AppStore<services::AdMediation>();
    // Ads become available only after Home is active, so any load that succeeds began outside the
    // splash.
    network.SetFill(services::AdFill::Normal);
    app().SetPaused(true);
    app().SetPaused(false);  // the resume finds no ad ready, so one starts loading
    // One second is enough for an ad to load and show in the test above, so the same wait makes
    // its absence here meaningful.
    Run(1);
    EXPECT_FALSE(network.showing());
}

TEST_F(StartupTest, LaunchRecordCountsSessionsAndKeepsTheFirstOpenTime) {
    QuorilSdk::InitOnStartup();
    const std::int64_t first = QuorilSdk::timeFirstOpen();
    EXPECT_EQ(prefs().GetString(QuorilSdk::kPrefTimeFirstOpen), std::to_string(first));
    EXPECT_EQ(QuorilSdk::session(), 1);
    // Written out before Relaunch destroys this application; the next one reads the same data
    // folder.
    prefs().Save();
    Run(10);
    Relaunch();
    // The new application has neither scenes nor settings of its own. What carries over is the
    // stored preferences, from which session 2 and the unchanged first time must come.
    Prepare();
    QuorilSdk::InitOnStartup();
    EXPECT_EQ(QuorilSdk::session(), 2);
    EXPECT_EQ(QuorilSdk::timeFirstOpen(), first);
}

TEST_F(StartupTest, DamagedFirstOpenTimeIsRecordedAgainAndTheSplashGoesOn) {
    // Starts with digits on purpose: a lenient parse would accept it as 12. The last check needs
    // the stored text to equal the recorded number in full, which "12x" cannot do.
    prefs().SetString(QuorilSdk::kPrefTimeFirstOpen, "12x");
    app().scenes().LoadScene(0);
    Run(8);
    EXPECT_EQ(activeScene(), "Home");
    EXPECT_EQ(prefs().GetString(QuorilSdk::kPrefTimeFirstOpen), std::to_string(QuorilSdk::timeFirstOpen()));
}

TEST_F(StartupTest, EmptyAttributionTokenStopsTheStartUpWithItsTextInTheLog) {
    Quoril::SdkSettings settings = BaseSettings();
    // Blanks and a newline count as empty, so a token of whitespace alone must stop the start-up
    // too.
    settings.attributionToken = "  \n";
    Configure(settings);
    std::string seen;
    // The sink appends to a local string by reference, so it is removed by its id before the test
    // ends.
    const int sink = engine::Log::AddSink([&](engine::LogLevel, std::string_view line) { seen += line; });
    app().scenes().LoadScene(0);
    // Longer than the 7.5 s the splash normally takes, so still being on it means that it stopped,
    // not that it was slow.
    Run(9);
    engine::Log::RemoveSink(sink);
    EXPECT_NE(seen.find("You must config Adjust in QuorilConfig file!"), std::string::npos);
    EXPECT_FALSE(QuorilSdk::isInitialized());
    EXPECT_EQ(activeScene(), "Splash");
    engine::Log::ResetErrorCount();
}

TEST_F(StartupTest, VersionCodes) {
    struct Case {
        const char* version;
        int abTest, code;
    };
    // With abTest -1 an accepted version gives its second part, so 1.25.3 gives 25. With abTest 2
    // the code is 25 * 1000 + 2 = 25002. A result of -1 means no code: a single part, a part that
    // is not a number, and also 3.1.4, although 1.25.3 has three parts too.
    for (const Case c : {Case{"1.25", -1, 25}, Case{"1.25.3", -1, 25}, Case{"2.7", -1, 7}, Case{"3.1.4", -1, -1},
                         Case{"1", -1, -1}, Case{"1.x", -1, -1}, Case{"1.25", 2, 25002}})
        EXPECT_EQ(AppUtils::ComputeAppVersion(c.version, c.abTest), c.code) << c.version;
    engine::Log::ResetErrorCount();
    EXPECT_EQ(AppUtils::GetAppVersion(), 25);
}

TEST_F(StartupTest, RemoteValuesArriveAFewFramesLateAndOneThatDoesNotFitKeepsThePrevious) {
    Quoril::SdkSettings settings = BaseSettings();
    settings.remoteConfig = {{"logEnable", "false"},
                             {"adsConfigStr", R"({"adsBreakEnable":false,"timeStartToShowInter":90,
                                  "listInterConfig":[{"placement":"EasyObby_Die","timeBetween":45,"sessionToShow":2},
                                                     {"placement":"EasyObby_Die","timeBetween":5}]})"}};
    Configure(settings);
    int loads = 0;
    // Added before the start-up so that the first load is counted as well.
    RemoteConfig::eventLoadConfigComplete().Add([&] { ++loads; });
    QuorilSdk::InitOnStartup();
    EXPECT_TRUE(RemoteConfig::CONFIG()->logEnable) << "defaults until the values arrive";
    Frames(8);
    EXPECT_EQ(loads, 1) << "raised once the values are in";
    const auto& config = *RemoteConfig::CONFIG();
    EXPECT_FALSE(config.logEnable);
    // The matching entry gives no start time, and the answer is then 60, not the general 90 that a
    // call without a placement gets below.
    EXPECT_EQ(config.GetTimeStartToShowInterstitial("EasyObby_Die"), 60.0f);
    EXPECT_EQ(config.GetTimeBetweenShowInterstitial("EasyObby_Die"), 45.0f) << "the first entry wins";
    EXPECT_EQ(config.GetTimeBetweenShowInterstitial("easyobby_die"), 30.0f) << "matching is exact";
    EXPECT_EQ(config.GetTimeStartToShowInterstitial(std::nullopt), 90.0f);
    // The entry asks for session 2 and this is session 1.
    EXPECT_FALSE(config.CheckInterstitialAvaiableInThisSession("EasyObby_Die")) << "first launch";
    EXPECT_FALSE(config.IsAdsBreakEnable("Other"));

    // Kept to compare identity: after the failed load CONFIG must still be this very object, not a
    // new one with equal values.
    auto previous = RemoteConfig::CONFIG();
    engine::AppStore<services::RemoteConfigService>().SetValues({{"upAppVersion", "soon"}});
    engine::AppStore<services::RemoteConfigService>().FetchAndActivate([] { FirebaseManager::LoadRemoteConfig(); });
    Frames(5);
    EXPECT_EQ(RemoteConfig::CONFIG(), previous);
    EXPECT_EQ(loads, 1) << "a load that failed announces nothing";

    // Two kinds of bad text end differently. Text that is not JSON still leaves an ads config,
    // which answers 30, while the valid JSON value null leads to 40.
    RemoteConfig broken;
    broken.adsConfigStr = "{not json";
    broken.DecodeData();
    ASSERT_TRUE(broken.adsConfig);
    EXPECT_EQ(broken.GetTimeBetweenShowInterstitial(std::nullopt), 30.0f);
    RemoteConfig none;
    none.adsConfigStr = "null";
    none.DecodeData();
    EXPECT_EQ(none.GetTimeBetweenShowInterstitial(std::nullopt), 40.0f);
    engine::Log::ResetErrorCount();
}

}  // namespace
