/*
 * Checks which log requests and analytics lines the SDK's logging calls produce. Start points the
 * log at a server that cannot answer, so requests stay pending and Queued can read their URLs back
 * in order. Analytics lines are read separately from the service in the application's store.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/storage/Preferences.h"
#include "sdk/QuorilSdk.h"
#include "sdk/SdkFixture.h"
#include "sdk/log/QuorilLog.h"
#include "services/Analytics.h"

using namespace Quoril;

namespace {

class AnalyticsTest : public sdk_testing::SdkTest {
protected:
    void Start(std::map<std::string, std::string> remote = {}) {
        // Written after the argument is taken, so it replaces any adsConfigStr a test passes in.
        remote["adsConfigStr"] = R"({"showAppOpenFirst":false})";  // as shipped: no ad over the splash
        Quoril::SdkSettings settings = BaseSettings();
        settings.logServerUrl = "http://127.0.0.1:9/log/v2";  // no session: every log stays queued, readable
        settings.remoteConfig = std::move(remote);
        Configure(settings);
        QuorilSdk::InitOnStartup();
    }
    std::vector<std::string> Queued() {
        std::vector<std::string> urls;
        for (const UrlEntry& e : QuorilLog::Instance()->pendingRequests()) urls.push_back(e.url);
        return urls;
    }
};

TEST_F(AnalyticsTest, EventsAreQueuedInOrderAndAdLogsAreThrottled) {
    // Logged before start-up, this raises the stored play count but adds nothing to the queue,
    // which holds just the two later requests.
    QuorilSdk::LogPlay(GameLoggerLevelPlayState::PLAY, {});
    EXPECT_EQ(engine::AppStore<engine::Preferences>().GetInt(QuorilSdk::kPrefCountPlay), 1)
        << "counted before start-up";
    Start();
    Run(1);
    QuorilSdk::LogEvent("enter_minigame", {"minigame_title", "BladeBall"});
    QuorilSdk::LogAds(GameLoggerAdsType::INTERSTITIAL, GameLoggerAdsState::SHOW, "Level_End", {});
    // No time passes after the interstitial log, so the throttle drops this one.
    QuorilSdk::LogAds(GameLoggerAdsType::REWARDED, GameLoggerAdsState::COMPLETE, "revive", {});
    const auto urls = Queued();
    ASSERT_EQ(urls.size(), 2u);
    // Only the end of the URL is compared; the event's own parameters come before its name.
    EXPECT_TRUE(urls[0].ends_with("/log_evt?minigame_title=BladeBall&eventName=enter_minigame")) << urls[0];
    EXPECT_TRUE(urls[1].ends_with("/log_ads?type=INTERSTITIAL&state=SHOW&placement=Level_End")) << urls[1];
    const auto& lines = engine::AppStore<services::Analytics>().lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("ad_complete_rewarded") != std::string::npos; }),
              0)
        << "the throttled log takes its analytics event with it";
    EXPECT_NE(std::find(lines.begin(), lines.end(), "analytics: ad_show_interstitial success=1 (int)"), lines.end());
}

TEST_F(AnalyticsTest, RemoteLogSwitchStopsEventsButNotRevenue) {
    // The remote value is text, as remote settings arrive, and has to be read as a switch.
    Start({{"logEnable", "false"}});
    Run(1);
    QuorilSdk::LogEvent("enter_minigame", {});
    // The amount is sent as a marked number: 0.01 becomes _d0.01.
    QuorilSdk::LogAdsRevenue("", 0.01, "USD", "net", "unit", "");
    const auto urls = Queued();
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_TRUE(urls[0].ends_with(
        "/log_revenue?type=INTERSTITIAL&revenue=_d0.01&currency=USD&networkName=net&adsUnit=unit&placement=UNKNOWN"))
        << urls[0];
}

}  // namespace
