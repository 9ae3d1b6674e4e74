/*
 * Checks when interstitials, the popup that announces them and rewarded ads are shown, by calling
 * the ads helper and running frames. One fixture installs a scripted ads manager and reads its
 * shared counters, so the decisions can be tested without a network. The other starts the SDK over
 * a simulated ad network and follows a failed and a completed ad through to the queued log
 * requests. Remote config and the remove-ads switch are reached through static calls, so a test
 * sets them before the call they govern.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "framework/view/View.h"
#include "framework/view/ViewContainer.h"
#include "game/ads/AdsHelper.h"
#include "game/data/FactoryPrefab.h"
#include "game/log/LogDataBlock.h"
#include "sdk/QuorilSdk.h"
#include "sdk/ads/AdsLoading.h"
#include "sdk/ads/QuorilAdsSdk.h"
#include "sdk/core/QuorilConfig.h"
#include "sdk/log/QuorilLog.h"
#include "sdk/remote/RemoteConfig.h"
#include "services/AdMediation.h"
#include "support/EngineFixture.h"
#include "support/ScriptedAds.h"

namespace {

class AdsHelperTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto& assets = app().assets();
        // The popup is found in two steps: FactoryPrefab refers to it by the name "AdsBreak", and
        // that name leads to this template. Both names must stay the same.
        assets.RegisterTemplate(
            "AdsBreak",
            [](engine::GameObject& root) {
                root.Add<engine::Canvas>();
                root.Add<LFramework::View>();
            },
            true);
        assets.Register(Game::FactoryPrefab::path(), [] {
            return std::make_unique<Game::FactoryPrefab>(Game::FactoryPrefab::Fields{
                ._adsBreakPopup = {"AdsBreak"}, ._gameInit = {}, ._uiNotificationText = {}, ._ratingView = {}});
        });
        app().scenes().AddToBuild("A", [] {});
        // B is there only so that a test can leave A and have its open views closed.
        app().scenes().AddToBuild("B", [] {});
        app().scenes().LoadScene("A");
        Quoril::RemoteConfig::SetTestMode();  // no pacing waits
        // The manager is given away, but the fixture keeps its own shared pointer to the script
        // and can go on reading the counts.
        Quoril::QuorilAdsSdk::SetAdsManager(std::make_unique<testing_support::ScriptedAds>(counts));
        Frames(1);
    }
    std::size_t Views() { return LFramework::ViewContainer::Instance()->count(); }

    // Built with the fixture object, before SetUp runs, so a derived fixture can change the script
    // before the ads manager receives it.
    std::shared_ptr<testing_support::AdsScript> counts = std::make_shared<testing_support::AdsScript>();
};

TEST_F(AdsHelperTest, ABreakShowsItsPopupForTwoSecondsOfGameTimeThenTheAd) {
    Quoril::RemoteConfig::CONFIG()->adsBreakEnable = true;
    Game::AdsHelper::ShowInterstitialBreak(Game::AdsPlacement::EasyObby_Checkpoint);
    Run(1.0);
    EXPECT_EQ(Views(), 1u);
    EXPECT_EQ(counts->interstitials, 0);
    // Makes 2.5 s in all, past the two-second break, so the ad has been shown. The half second
    // after it gives the popup time to close.
    Run(1.5);
    EXPECT_EQ(counts->interstitials, 1);
    Run(0.5);
    EXPECT_EQ(Views(), 0u);
}

TEST_F(AdsHelperTest, ABreakWhosePopupASceneChangeClosedStillShowsItsAdAndTouchesNothingDead) {
    Quoril::RemoteConfig::CONFIG()->adsBreakEnable = true;
    // Taken before the break so that only errors logged during it count, such as one from reaching
    // for the destroyed popup.
    const int errorsBefore = engine::Log::errorCount();
    Game::AdsHelper::ShowInterstitialBreak(Game::AdsPlacement::EasyObby_Die);
    Run(0.5);
    ASSERT_EQ(Views(), 1u);
    app().scenes().LoadScene("B");  // closes every view; the popup is destroyed mid-break
    // With the 0.5 s already run this outlasts the two-second break. The count must be exactly
    // one: the ad is neither lost with its popup nor shown twice.
    Run(3.0);
    EXPECT_EQ(Views(), 0u);
    EXPECT_EQ(counts->interstitials, 1);
    EXPECT_EQ(engine::Log::errorCount(), errorsBefore);
}

TEST_F(AdsHelperTest, WithoutTheRemoteBreakSwitchTheAdShowsAtOnce) {
    Quoril::RemoteConfig::CONFIG()->adsBreakEnable = false;
    Game::AdsHelper::ShowInterstitialBreak(Game::AdsPlacement::GrowObby_Checkpoint);
    // No frame has run since the call, so the ad must have been requested inside the call itself.
    EXPECT_EQ(counts->interstitials, 1);
    EXPECT_EQ(Views(), 0u);
}

TEST_F(AdsHelperTest, ARemovedAdsSwitchRefusesEveryInterstitial) {
    Quoril::QuorilAdsSdk::SetRemoveAds(true);
    Game::AdsHelper::ShowInterstitial(Game::AdsPlacement::Home);
    Game::AdsHelper::ShowInterstitialBreak(Game::AdsPlacement::EasyObby_Checkpoint);
    // Waits longer than a break lasts, so an interstitial that was merely delayed would be caught
    // too.
    Run(3.0);
    EXPECT_EQ(counts->interstitials, 0);
    EXPECT_EQ(Views(), 0u);
}

class AdsHelperNoRewardTest : public AdsHelperTest {
protected:
    void SetUp() override {
        // Must come before the base SetUp, which passes the script to the ads manager and runs a
        // frame with it.
        counts->rewardedReady = false;
        AdsHelperTest::SetUp();
    }
};

TEST_F(AdsHelperNoRewardTest, NoRewardedAdReadyAnswersFalseAtOnceAndShowsNothing) {
    int answers = 0;
    // Starts as true so that the false expected below can only come from the callback; the counter
    // shows that it was called exactly once.
    bool earned = true;
    Game::AdsHelper::ShowRewarded(
        [&](bool e) {
            ++answers;
            earned = e;
        },
        Game::AdsPlacement::Shop_Skin_Unlock);
    Game::AdsHelper::ShowRewarded(nullptr, Game::AdsPlacement::Unset);  // no callback: only the toast
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(earned);
    EXPECT_EQ(counts->rewarded, 0);
}

/// The SDK started as the splash starts it, over the stand-in network in the given mode; nothing
/// listens at the log server's address, so every log waits in the client's queue.
class AdsHelperNetworkTest : public testing_support::EngineTest {
protected:
    void Start(Quoril::AdsMode mode) {
        Quoril::SdkSettings settings;
        settings.appToken = "hpyd";
        settings.attributionToken = "attr";
        settings.logServerUrl = "http://127.0.0.1:9/log/v2";
        settings.interstitialUnit = "unit-inter";
        settings.ads = mode;
        settings.remoteConfig = {{"adsConfigStr", R"({"showAppOpenFirst":false})"}};
        // The settings go in before the SDK starts, so that startup finds them. The second run at
        // the end lets startup work pass before a test asks for an ad.
        Quoril::QuorilConfig::Install(settings);
        Quoril::QuorilSdk::InitOnStartup();
        Quoril::BuildAdsLoading();
        Quoril::RemoteConfig::SetTestMode();  // no pacing waits; the ad break always on
        Run(1);
    }
    // Counts requests whose URL holds both the ads log path and the given state, each match adding
    // 1. It relies on requests staying in the queue: one that had been delivered would no longer
    // be counted.
    static int QueuedAdsLogs(const std::string& state) {
        int n = 0;
        for (const auto& entry : Quoril::QuorilLog::Instance()->pendingRequests())
            n += entry.url.find("/log_ads?") != std::string::npos &&
                 entry.url.find("state=" + state) != std::string::npos;
        return n;
    }
};

TEST_F(AdsHelperNetworkTest, AnInterstitialThatFailsToOpenIsNoFirstViewAndNoCompletedAd) {
    Start(Quoril::AdsMode::FailDisplay);
    // Stops the test if no interstitial could be shown, since the zero COMPLETE count below would
    // then hold for the wrong reason.
    ASSERT_TRUE(Quoril::QuorilAdsSdk::CheckShowInterstitialAble("Home"));
    Game::AdsHelper::ShowInterstitial(Game::AdsPlacement::Home);
    Run(3);  // the break, then the ad that fails as it opens
    EXPECT_FALSE(engine::AppStore<services::AdMediation>().showing());
    EXPECT_EQ(engine::GetTime().timeScale(), 1.0f) << "the game goes on";
    // The attempt is logged although the ad failed to open, so SHOW alone does not prove that
    // anything was seen.
    EXPECT_EQ(QueuedAdsLogs("SHOW"), 1);
    EXPECT_EQ(QueuedAdsLogs("COMPLETE"), 0);
    EXPECT_FALSE(Game::LogDataBlock::ViewFirstInter());

    // The same road with an ad that opens and is closed is the first view.
    Relaunch();
    Start(Quoril::AdsMode::Normal);
    Game::AdsHelper::ShowInterstitial(Game::AdsPlacement::Home);
    Run(3.5);
    auto& network = engine::AppStore<services::AdMediation>();
    // The ad stays up until it is closed, and the close button is used next, so the test cannot go
    // on without an ad showing.
    ASSERT_TRUE(network.showing());
    network.closeButton()->OnPointerClick({});
    // The first half queued no COMPLETE, so this one must come from the ad just closed.
    EXPECT_EQ(QueuedAdsLogs("COMPLETE"), 1);
    EXPECT_TRUE(Game::LogDataBlock::ViewFirstInter());
}

}  // namespace
