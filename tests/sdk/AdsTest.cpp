/*
 * Drives the ads facade and its adapter against the simulated ad network, with time advanced by
 * the test itself. A test starts the SDK with chosen settings, asks for ads through the static
 * facade, moves time on with Run or Frames, and closes the card through its button. Results are
 * read from the callers' callbacks, the network's showing state, the engine's time scale and the
 * queued log requests. Nothing loads until the network has started, and an ad break appears only
 * where a test has built the overlay.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "sdk/QuorilSdk.h"
#include "sdk/SdkFixture.h"
#include "sdk/ads/AdsLoading.h"
#include "sdk/ads/AdsMax.h"
#include "sdk/ads/QuorilAdsSdk.h"
#include "sdk/ads/ViewMaxUseAdmobNativeAds.h"
#include "sdk/log/QuorilLog.h"
#include "sdk/remote/RemoteConfig.h"
#include "services/AdMediation.h"
#include "services/Analytics.h"

using namespace Quoril;

namespace {

class AdsTest : public sdk_testing::SdkTest {
protected:
    /// As the shipped settings: no app-open ad over the splash.
    void Start(AdsMode mode,
               std::map<std::string, std::string> remote = {{"adsConfigStr", R"({"showAppOpenFirst":false})"}}) {
        Launch(mode, std::move(remote));
        Run(1);  // the remote values, the ad network's start and the first loads
    }
    /// The start-up alone: the ad network starts on the next frame.
    void Launch(AdsMode mode,
                std::map<std::string, std::string> remote = {{"adsConfigStr", R"({"showAppOpenFirst":false})"}}) {
        Quoril::SdkSettings settings = BaseSettings();
        settings.logServerUrl = "http://127.0.0.1:9/log/v2";  // nothing listens: logs only queue
        settings.ads = mode;
        settings.remoteConfig = std::move(remote);
        // Configure comes first so that start-up runs with these settings.
        Configure(settings);
        QuorilSdk::InitOnStartup();
    }
    services::AdMediation& network() { return engine::AppStore<services::AdMediation>(); }
    /// Taps the ad's close button, as a player would.
    bool TapClose() {
        // True means only that a button was there to tap, not that the ad closed: a tap made too
        // early returns true and leaves the card up. Tests that care check showing() afterwards.
        engine::Button* close = network().closeButton();
        if (!close) return false;
        close->OnPointerClick({});
        return true;
    }
    // Googletest builds a new fixture for each test, so both records start empty every time.
    int closed = 0;
    std::vector<bool> seen;  // what each interstitial's caller heard
    // The callback holds this fixture by pointer, so it must not be called after the test ends.
    // Each call adds one to closed and one entry to seen, which shows both how often callers were
    // answered and with what.
    QuorilAdsSdk::Closed CountClose() {
        return [this](bool shown) {
            ++closed;
            seen.push_back(shown);
        };
    }
    // Counts by substring, so it relies on type and state standing next to each other in that
    // order in the URL. It sees only requests still pending, which is why Launch points the log at
    // an address that never answers.
    static int QueuedAdsLogs(const std::string& type, const std::string& state) {
        int n = 0;
        for (const auto& entry : QuorilLog::Instance()->pendingRequests())
            n += entry.url.find("type=" + type + "&state=" + state) != std::string::npos;
        return n;
    }
};

// Readiness and permission are separate: one second in, an interstitial is loaded but pacing still
// refuses it. After 60 more seconds the same request is allowed.
TEST_F(AdsTest, InterstitialPacingOnAFreshInstall) {
    Start(AdsMode::Normal);
    EXPECT_TRUE(QuorilAdsSdk::IsInterstitialReady());
    EXPECT_FALSE(QuorilAdsSdk::ShowInterstitial("Level_End", CountClose(), {}));
    EXPECT_EQ(closed, 1) << "refused: the caller hears at once";
    Run(60);
    ASSERT_TRUE(QuorilAdsSdk::CheckShowInterstitialAble("Level_End"));
    EXPECT_TRUE(QuorilAdsSdk::ShowInterstitial("Level_End", CountClose(), {"minigame_title", "EasyObby"}));
    EXPECT_TRUE(network().showing());
    EXPECT_EQ(engine::GetTime().timeScale(), 0.0f) << "the game stands still behind the card";
    // Read before time moves on, because a paid impression takes the placement away.
    EXPECT_EQ(QuorilAdsSdk::placementTemp(), "Level_End");
    // The first tap comes at 0.5 s and is ignored; the second comes at 0.5 + 0.6 = 1.1 s, past the
    // one-second wait, and closes the card.
    Run(0.5);
    EXPECT_TRUE(TapClose());
    EXPECT_TRUE(network().showing()) << "the close button waits 1 s";
    Run(0.6);
    TapClose();
    EXPECT_FALSE(network().showing());
    // False is the refused request and true the shown ad. The ignored tap must not add an entry of
    // its own.
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    EXPECT_EQ(engine::GetTime().timeScale(), 1.0f);
    Run(1);
    EXPECT_FALSE(QuorilAdsSdk::CheckShowInterstitialAble("Level_End")) << "30 s of game time since the close";
    // Together with the second already run this makes 31 s since the close, just over the 30 s
    // gap.
    Run(30);
    EXPECT_TRUE(QuorilAdsSdk::CheckShowInterstitialAble("Level_End"));

    // Set right after the check above returned true, so the flag alone accounts for the change.
    QuorilAdsSdk::SetRemoveAds(true);
    EXPECT_FALSE(QuorilAdsSdk::CheckShowInterstitialAble("Level_End"));
    EXPECT_TRUE(QuorilAdsSdk::IsRewardedReady()) << "remove-ads never stops rewarded ads";
}

// The ad must freeze the game without losing the game's own time scale. In the second case the
// game is stopped at 0 and sets 1 halfway through the ad: the clock still has to read 0 behind the
// card, and 1 once it closes.
TEST_F(AdsTest, TheCardHoldsTheClockAndGivesBackWhatTheGameLastSet) {
    // An ad over a stopped game (an offer behind it): the game's own clock setting made meanwhile,
    // if any, is what the close gives back.
    struct Case {
        float before;
        float setMeanwhile;  // negative: the game leaves its clock alone
        float after;
    };
    Start(AdsMode::Normal);
    Run(60);
    for (const Case& c : {Case{0.0f, -1.0f, 0.0f}, Case{0.0f, 1.0f, 1.0f}, Case{1.0f, -1.0f, 1.0f}}) {
        engine::GetTime().SetTimeScale(c.before);
        // A null callback is accepted; this test watches only the clock.
        QuorilAdsSdk::ShowRewarded(nullptr, "revive", {});
        ASSERT_TRUE(network().showing());
        // The two half-second runs place the game's change in the middle of the ad and bring the
        // total to the 1 s after which the card can be closed.
        Run(0.5);
        if (c.setMeanwhile >= 0.0f) engine::GetTime().SetTimeScale(c.setMeanwhile);
        Run(0.5);
        EXPECT_EQ(engine::GetTime().timeScale(), 0.0f) << "the game stands still behind the card";
        EXPECT_TRUE(TapClose());
        EXPECT_EQ(engine::GetTime().timeScale(), c.after) << c.before << " " << c.setMeanwhile;
        // The first case ends with the clock at 0, so it is set running again before the wait for
        // the next load.
        engine::GetTime().SetTimeScale(1.0f);
        Run(1);  // the next rewarded ad loads
    }
}

// Placement entries override the general pacing. About 6 s after start, "Other" has no entry and
// is still held by the general start delay, "Off" is disabled by its entry, and "Quick" may show
// because its own start time is 0.
TEST_F(AdsTest, PlacementEntriesAndTheOverlayBeforeTheAd) {
    Start(AdsMode::Normal, {{"adsConfigStr", R"({"adsBreakEnable":true,"showAppOpenFirst":false,"listInterConfig":[
                {"placement":"Quick","timeStartShow":0,"timeBetween":5},{"placement":"Off","enable":false}]})"}});
    BuildAdsLoading();
    Run(5);
    EXPECT_FALSE(QuorilAdsSdk::IsInterstitialOKToShow("Other"));
    EXPECT_FALSE(QuorilAdsSdk::IsInterstitialOKToShow("Off"));
    // True means the request was accepted, not that an ad is on screen: with the overlay built,
    // the card follows only when the break ends.
    ASSERT_TRUE(QuorilAdsSdk::ShowInterstitial("Quick", CountClose(), {}));
    EXPECT_FALSE(network().showing()) << "the ad break comes first";
    // The break lasts 2 s, so 2.1 s is just past it. The 1.1 s below then passes the close
    // button's wait.
    Run(2.1);
    EXPECT_TRUE(network().showing());
    Run(1.1);
    TapClose();
    EXPECT_EQ(closed, 1);
}

// A second Show drops the first action and starts the 2 s wait again. After 1.5 + 1.5 s the first
// wait would be long over, but the second has run only 1.5 s. The 5 s with the clock stopped add
// nothing, and the last 0.6 s bring it to 2.1 s.
TEST_F(AdsTest, TheAdBreakCountsGameTimeAndASecondShowRestartsItWithoutTheFirstAction) {
    Start(AdsMode::Normal);
    AdsLoading& overlay = BuildAdsLoading();
    std::vector<int> done;
    overlay.Show([&] { done.push_back(1); });
    EXPECT_EQ(overlay.shown(), AdsLoading::Shown::Full);
    Run(1.5);
    overlay.Show([&] { done.push_back(2); });
    Run(1.5);
    EXPECT_EQ(overlay.shown(), AdsLoading::Shown::Full) << "the wait began again";
    engine::GetTime().SetTimeScale(0.0f);
    Run(5);
    EXPECT_EQ(overlay.shown(), AdsLoading::Shown::Full) << "a stopped game holds the break";
    EXPECT_TRUE(done.empty());
    engine::GetTime().SetTimeScale(1.0f);
    Run(0.6);
    EXPECT_EQ(overlay.shown(), AdsLoading::Shown::None);
    EXPECT_EQ(done, std::vector<int>{2});

    // A copy placed by a later scene gives way to the first.
    BuildAdsLoading();
    // The later copy gets a frame to come up before the instance is read.
    Frames(1);
    EXPECT_EQ(AdsLoading::INSTANCE(), &overlay);
}

// The full break has to block the game's controls, while the small strip must let every tap
// through, even at the point where it stands.
TEST_F(AdsTest, TheFullAdBreakTakesEveryTapAndTheSmallOneNone) {
    Start(AdsMode::Normal);
    AdsLoading& overlay = BuildAdsLoading();
    auto& ui = engine::UiSystem::Get();
    // Takes a point as a fraction of the window and asks whether the topmost thing hit there
    // belongs to the overlay. No hit counts as no.
    auto onOverlay = [&](engine::Vector2 fraction) {
        const engine::GameObject* hit = ui.Raycast(ui.ToWindowPixels(fraction));
        return hit != nullptr && hit->transform().IsChildOf(overlay.transform());
    };
    // The middle, a corner (the stick's, the buttons') and the foot, where the small strip stands.
    const engine::Vector2 points[] = {{0.5f, 0.5f}, {0.1f, 0.85f}, {0.9f, 0.85f}, {0.5f, 0.8f}};
    for (const bool small : {false, true}) {
        // Changes the live configuration rather than restarting; the next Show picks the size from
        // it.
        RemoteConfig::CONFIG()->adsConfig->isAdsBreakSmallRect = small;
        overlay.Show(nullptr);
        Frames(1);
        EXPECT_EQ(overlay.shown(), small ? AdsLoading::Shown::Small : AdsLoading::Shown::Full);
        for (const engine::Vector2 at : points) EXPECT_EQ(onOverlay(at), !small) << small << " " << at.x << "," << at.y;
        // Both sizes last the same 2 s, and once the overlay has gone it must stop catching taps.
        Run(2.1);
        EXPECT_EQ(overlay.shown(), AdsLoading::Shown::None);
        EXPECT_FALSE(onOverlay({0.5f, 0.5f}));
    }
}

TEST_F(AdsTest, RewardedPaysOnlyAfterThreeSecondsAndBlocksTheNextInterstitial) {
    Start(AdsMode::Normal);
    // Gets past the general start delay, so that the interstitial checks at the end can be refused
    // only because of the rewarded ad.
    Run(60);
    std::vector<bool> results;
    QuorilAdsSdk::ShowRewarded([&](bool earned) { results.push_back(earned); }, "revive", {});
    ASSERT_TRUE(network().showing());
    TapClose();  // at once: no reward
    Run(1);
    QuorilAdsSdk::ShowRewarded([&](bool earned) { results.push_back(earned); }, "revive", {});
    // Just over the three seconds that earn the reward.
    Run(3.1);
    TapClose();
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
    Run(10);
    EXPECT_FALSE(QuorilAdsSdk::IsInterstitialOKToShow(std::nullopt)) << "a rewarded ad 10 s ago";
    // 10 + 20.5 = 30.5 s since the rewarded ad, past the 30 s gap that also separates
    // interstitials. No placement is given, so the general settings decide.
    Run(20.5);
    EXPECT_TRUE(QuorilAdsSdk::IsInterstitialOKToShow(std::nullopt));
}

TEST_F(AdsTest, NoFillBacksOffAndAnswersCallersAtOnce) {
    // The wait doubles with each failed attempt, 2 to the power of the attempt, and stops growing
    // at the sixth: 2, 32, then 64 for both 6 and 9.
    EXPECT_EQ(AdsMax::BackOffSeconds(1), 2.0f);
    EXPECT_EQ(AdsMax::BackOffSeconds(5), 32.0f);
    EXPECT_EQ(AdsMax::BackOffSeconds(6), 64.0f);
    EXPECT_EQ(AdsMax::BackOffSeconds(9), 64.0f);
    Start(AdsMode::NoFill);
    // An unchecked cast: it holds only while the installed manager really is an AdsMax.
    auto& max = static_cast<AdsMax&>(*QuorilAdsSdk::adsManager());
    // Fails at 0.5 s, then after 2 + 0.5, 4 + 0.5, 8 + 0.5 s: four failures by 16 s.
    EXPECT_EQ(max.interstitialRetryAttempt(), 1);
    // With the second run by Start this reaches 16.2 s. The failures fall at 0.5, 3.0, 7.5 and
    // 16.0 s, so the fourth has just happened.
    Run(15.2);
    EXPECT_EQ(max.interstitialRetryAttempt(), 4);
    engine::GetTime().SetTimeScale(0.0f);
    // The fifth failure is due at 16.0 + 16 + 0.5 = 32.5 s and the run ends at 33.2 s. A back-off
    // that followed the stopped clock would still count four.
    Run(17);
    EXPECT_EQ(max.interstitialRetryAttempt(), 5) << "the back-off ignores the time scale";
    engine::GetTime().SetTimeScale(1.0f);
    // Takes game time past the start delay, so the refusal below comes from the missing ad and not
    // from pacing.
    Run(60);
    EXPECT_FALSE(QuorilAdsSdk::ShowInterstitial(std::nullopt, CountClose(), {}));
    int rewards = 0;
    // The sum tells the outcomes apart: 1 is a single "not earned", 2 would be two answers, and
    // 100 or more would be a reward.
    QuorilAdsSdk::ShowRewarded([&](bool earned) { rewards += earned ? 100 : 1; }, "x", {});
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdsTest, AnAdThatFailsToDisplayAnswersItsCallerOnceWithNotShown) {
    std::vector<std::string> lines;
    // Installed before start-up, since the initialization line checked below is written then.
    // Debug lines are left out.
    const int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view line) {
        if (level != engine::LogLevel::Debug) lines.emplace_back(line);
    });
    Start(AdsMode::FailDisplay);
    BuildAdsLoading();  // the break keeps the show's log and the failure apart, past the throttle
    Run(60);
    // Still true: the request is accepted, and the failure to display comes only after the break.
    ASSERT_TRUE(QuorilAdsSdk::ShowInterstitial(std::nullopt, CountClose(), {}));
    // Covers the 2 s break and leaves time for the failure to reach the caller.
    Run(2.5);
    int rewards = 0;
    QuorilAdsSdk::ShowRewarded([&](bool earned) { rewards += earned ? 100 : 1; }, "x", {});
    Run(5);
    EXPECT_EQ(seen, std::vector<bool>{false}) << "once, not shown";
    EXPECT_EQ(rewards, 1);
    // The show is logged even though the ad then fails, but a completion must not be.
    EXPECT_EQ(QueuedAdsLogs("INTERSTITIAL", "SHOW"), 1);
    EXPECT_EQ(QueuedAdsLogs("INTERSTITIAL", "COMPLETE"), 0);
    EXPECT_FALSE(network().showing());
    // A failed display must not leave the game frozen, since there is no card whose close would
    // restart it.
    EXPECT_EQ(engine::GetTime().timeScale(), 1.0f);
    EXPECT_TRUE(QuorilAdsSdk::IsInterstitialReady()) << "loaded again";
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "AdsMAX: mediation initialized"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "AdsMAX: interstitial failed to display"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "AdsMAX: rewarded ad failed to display"), 1);
    engine::Log::RemoveSink(sink);
}

TEST_F(AdsTest, TheAdaptersEventsHearAddedHandlersAndAShowReplacesThem) {
    // Launch and not Start: the banner handlers have to be added before the network starts on the
    // next frame, or the first load could pass unheard.
    Launch(AdsMode::Normal);
    auto& max = static_cast<AdsMax&>(*QuorilAdsSdk::adsManager());
    std::vector<std::string> heard;
    // The returned handler accepts any arguments, so one helper fits events with different
    // signatures. It copies the name but refers to heard, which must outlive it.
    auto hear = [&heard](std::string who) { return [&heard, who](auto&&...) { heard.push_back(who); }; };
    max.eventBannerLoaded().Add(hear("banner"));
    // Add returns the handle that Remove takes, so this handler is registered and withdrawn at
    // once and must never be heard.
    max.eventBannerLoaded().Remove(max.eventBannerLoaded().Add(hear("removed")));
    Run(1);
    EXPECT_EQ(heard, std::vector<std::string>{"banner"});

    // Per full-screen format: a handler added before the show is replaced by the show's caller; one
    // added while the ad shows hears its close with the caller, and a removed one does not.
    auto check = [&](const char* format, auto& event, auto show) {
        heard.clear();
        event.Add(hear("before"));
        show(hear("show"));
        ASSERT_TRUE(network().showing()) << format;
        event.Add(hear("added"));
        event.Remove(event.Add(hear("removed")));
        Run(1.1);
        EXPECT_TRUE(TapClose()) << format;
        Run(1);  // the next ad loads
        // The exact list checks three things at once: "before" was replaced by the show, "removed"
        // stayed silent, and the show's caller is heard ahead of the handler added later.
        EXPECT_EQ(heard, (std::vector<std::string>{"show", "added"})) << format;
    };
    // These calls go straight to the adapter, past the facade's pacing, which would refuse an
    // interstitial this soon after start.
    check("interstitial", max.eventInterstitialClosed(), [&](auto handler) { max.ShowInterstitial(handler); });
    check("rewarded", max.eventRewarded(), [&](auto handler) { max.ShowRewarded(handler); });
    check("app-open", max.eventAppOpenClosed(), [&](auto handler) { max.ShowAppOpen(handler); });
}

TEST_F(AdsTest, AppOpenOnResumeRespectsTheGapAfterAFullScreenAd) {
    Start(AdsMode::Normal);
    Run(1);
    QuorilAdsSdk::ShowRewarded(nullptr, "early", {});
    TapClose();  // at game time about 1.2 s: not above 15, so no gap applies
    Run(19);
    // A pause and resume with no frame between them; the ad is expected on screen as soon as the
    // resume returns.
    app().SetPaused(true);
    app().SetPaused(false);
    EXPECT_TRUE(network().showing()) << "the app-open ad shows on resume";
    Run(1.1);
    TapClose();
    // This wait is longer than the 19 s that was enough before, yet the ad is refused: the gap
    // counts only after a full-screen ad that closed later than 15 s into the game.
    Run(20);
    app().SetPaused(true);
    app().SetPaused(false);
    EXPECT_FALSE(network().showing()) << "20 s after an app-open that closed past 15 s";
}

TEST_F(AdsTest, TheMrecStandsWhereItsPositionSays) {
    Start(AdsMode::Normal);
    auto& ui = engine::UiSystem::Get();
    // The hit may be a child of the panel, so the search climbs from it through its parents until
    // it finds the name. With nothing under the point the loop does not run and the answer is
    // false.
    auto mrecAt = [&](engine::Vector2 fraction) {
        for (const engine::GameObject* hit = ui.Raycast(ui.ToWindowPixels(fraction)); hit;) {
            if (hit->name() == "MREC") return true;
            const engine::Transform* parent = hit->transform().parent();
            hit = parent ? &parent->gameObject() : nullptr;
        }
        return false;
    };
    const struct {
        AdsViewPosition position;
        engine::Vector2 at;  // a point inside the panel, from the top left
    } cases[] = {
        {AdsViewPosition::TopLeft, {0.1f, 0.1f}},     {AdsViewPosition::TopCenter, {0.5f, 0.1f}},
        {AdsViewPosition::TopRight, {0.9f, 0.1f}},    {AdsViewPosition::Centered, {0.5f, 0.5f}},
        {AdsViewPosition::CenterLeft, {0.1f, 0.5f}},  {AdsViewPosition::CenterRight, {0.9f, 0.5f}},
        {AdsViewPosition::BottomLeft, {0.1f, 0.9f}},  {AdsViewPosition::BottomCenter, {0.5f, 0.9f}},
        {AdsViewPosition::BottomRight, {0.9f, 0.9f}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(QuorilAdsSdk::ShowMREC("Test", c.position));
        // The panel gets a frame to appear before the raycast, and another to go after hiding.
        // Checking both ways keeps one position's panel from passing for the next one's.
        Frames(1);
        EXPECT_TRUE(mrecAt(c.at)) << static_cast<int>(c.position);
        QuorilAdsSdk::HideMREC();
        Frames(1);
        EXPECT_FALSE(mrecAt(c.at));
    }
}

TEST_F(AdsTest, EveryShowRequestHearsOnceEvenWhenTheAdCannotShowByThen) {
    // Placement "Break" waits for the ad break, "Now" does not: "Now" takes the one loaded ad while
    // "Break" still waits, so "Break" finds none when its break ends.
    Start(AdsMode::Normal, {{"adsConfigStr", R"({"adsBreakEnable":false,"showAppOpenFirst":false,
                "timeStartToShowInter":0,"timeBetweenShowInter":0,"listInterConfig":[
                {"placement":"Break","adsBreakEnable":true,"timeStartShow":0,"timeBetween":0}]})"}});
    BuildAdsLoading();
    Run(1);
    std::vector<std::string> heard;
    auto hear = [&](std::string who) {
        return [&heard, who](bool shown) { heard.push_back(who + (shown ? "+" : "-")); };
    };
    ASSERT_TRUE(QuorilAdsSdk::ShowInterstitial("Break", hear("break"), {}));
    // Stops 0.1 s short of the end of the 2 s break, so "Break" is still waiting when "Now" takes
    // the ad.
    Run(1.9);
    ASSERT_TRUE(QuorilAdsSdk::ShowInterstitial("Now", hear("now"), {}));
    ASSERT_TRUE(network().showing());
    // A rewarded ad asked for while the card is up cannot show: it hears false at once.
    QuorilAdsSdk::ShowRewarded([&](bool earned) { heard.push_back(earned ? "reward+" : "reward-"); }, "x", {});
    Frames(2);
    EXPECT_EQ(heard, std::vector<std::string>{"reward-"});
    // The card stops game time, and the break counts game time, so its last 0.1 s does not run out
    // during this second.
    Run(1.1);
    TapClose();
    Run(3);  // the break ends 0.1 s later, before the next ad has loaded
    // Each caller appears once, in the order the answers came: the reward refused at once, "Now"
    // on its close, and "Break" when its wait ended with no ad loaded.
    EXPECT_EQ(heard, (std::vector<std::string>{"reward-", "now+", "break-"}));
    EXPECT_FALSE(network().showing());
    EXPECT_EQ(engine::GetTime().timeScale(), 1.0f);
}

TEST_F(AdsTest, AReplacedAdapterHearsNothingMoreFromTheNetwork) {
    Start(AdsMode::Normal);
    ASSERT_TRUE(network().IsReady("unit-inter"));
    QuorilAdsSdk::SetAdsManager(nullptr);  // the adapter is gone; the network's handlers outlive it
    // Asks the network directly, as the facade has no manager left. The show and close fire the
    // handlers the adapter registered, which must do nothing now that it is destroyed.
    network().Show("unit-inter");
    Run(1.1);
    TapClose();
    Run(1);
    EXPECT_FALSE(network().IsReady("unit-inter")) << "no adapter is left to load the next one";
}

TEST_F(AdsTest, TheNativeAdViewStandsHiddenAndIsKnownWhileItLives) {
    EXPECT_EQ(ViewMaxUseAdmobNativeAds::INSTANCE(), nullptr);
    ViewMaxUseAdmobNativeAds& view = BuildViewMaxUseAdmobNativeAds();
    EXPECT_EQ(ViewMaxUseAdmobNativeAds::INSTANCE(), &view) << "set as it wakes";
    // The argument includes inactive objects; without it the hidden close button would not be
    // found.
    const auto buttons = view.gameObject().GetAllInChildren<engine::Button>(true);
    ASSERT_EQ(buttons.size(), 1u) << "its close button";
    EXPECT_FALSE(buttons[0]->gameObject().activeInHierarchy()) << "placed hidden";
    engine::Destroy(view.gameObject());
    // The instance is read a frame after Destroy, so that the removal has taken effect.
    Frames(1);
    EXPECT_EQ(ViewMaxUseAdmobNativeAds::INSTANCE(), nullptr);
}

TEST_F(AdsTest, PaidImpressionsReachAnalyticsAttributionAndTheLogWithTheirPlacement) {
    Start(AdsMode::Normal);
    QuorilAdsSdk::ShowRewarded(nullptr, "revive", {});
    // Long enough for the paid event of the ad just shown, with the card still open.
    Run(0.2);
    EXPECT_FALSE(QuorilAdsSdk::placementTemp()) << "the first paid event takes the placement";
    const auto& lines = engine::AppStore<services::Analytics>().lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("ad_impression ad_platform=\"AppLovin\""), std::string::npos) << lines.back();
    // The ad type is looked up from the unit id, and an id that matches no configured unit gives
    // "UNKNOWN" rather than failing.
    EXPECT_EQ(AdsMax::GetAdsType("unit-rewarded"), "REWARDED");
    EXPECT_EQ(AdsMax::GetAdsType("nothing"), "UNKNOWN");
}

}  // namespace
