/*
 * Checks two routes by which the game reports what a player does. Mini-game events travel over the
 * network to a loopback log server, which keeps the decoded bodies for comparison, while one-time
 * milestones are read back from the lines held by the Analytics service. A milestone also sets a
 * saved flag, so the tests relaunch the app to show that the flag outlives the process. Milestone
 * tests must first bring Firebase up and run a few frames, and event tests must pump the HTTP
 * client until it falls quiet.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/net/HttpClient.h"
#include "game/data/MiniGameConfig.h"
#include "game/log/LogDataBlock.h"
#include "game/log/LogHelper.h"
#include "game/log/LogPlayTime.h"
#include "sdk/QuorilSdk.h"
#include "sdk/core/QuorilConfig.h"
#include "sdk/log/QuorilLog.h"
#include "sdk/remote/RemoteConfig.h"
#include "services/Analytics.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"

namespace {

using testing_support::LogServer;
using testing_support::SelfSigned;

class AnalyticsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Quoril::SdkSettings settings;
        settings.appToken = "hpyd";
        settings.attributionToken = "attr";
        settings.appVersion = "1.1";
        settings.logServerUrl = server.base();
        // The certificate goes to disk before Install and Init, because the settings carry just
        // its path. The server signs for itself, so a client without this file would have no
        // reason to accept the connection.
        identity.WritePem(dataDir() / "ca.pem");
        settings.caFile = (dataDir() / "ca.pem").string();
        Quoril::QuorilConfig::Install(settings);
        Quoril::QuorilLog::Init();
        Quoril::QuorilSdk::state().isInitialized = true;  // as after the splash
    }
    /// Runs frames until no request has been in flight for a while (a bound for a hung server).
    void Settle() {
        // Ten quiet frames in a row end the wait, and a request in flight sets the count back to
        // zero: nine quiet frames followed by a busy one start again from 0. A single quiet frame
        // would not do, since the next frame may start another request.
        auto& client = engine::AppStore<engine::HttpClient>();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        for (int quiet = 0; quiet < 10 && std::chrono::steady_clock::now() < deadline;) {
            // While a request is out the pump is given time to wait for the network; with nothing
            // in flight it returns at once, so the quiet frames cost little.
            client.Pump(client.inFlight() > 0 ? 10 : 0);
            Frames(1);
            quiet = client.inFlight() > 0 ? 0 : quiet + 1;
        }
    }
    // Declared before the server, which is built from it: members are constructed in this order
    // and destroyed in reverse.
    SelfSigned identity;
    LogServer server{identity};
};

// Most arguments count from zero and arrive as a number from one: checkpoint 0 is expected as _i1,
// and level 4 at the start of BladeBall as _i5. The BladeBall win is the exception here, with 4
// expected as _i4.
TEST_F(AnalyticsTest, GameEventsReachTheLogServerWithTheirNamesOrderAndTypedValues) {
    // The title differs from the type on purpose of the check: the events must say ParkourRace, so
    // reporting the display title would fail.
    const Game::MiniGameConfig race({._type = Game::MiniGameType::ParkourRace,
                                     ._title = "Race",
                                     ._thumbnail = {},
                                     ._isMostPlayed = false,
                                     ._sceneName = "MiniGame_ParkourRace",
                                     ._isComingSoon = false});
    Game::LogHelper::EnterMiniGame(race);
    Game::LogHelper::EasyObby_Checkpoint(0);
    Game::LogHelper::TowerOfHell_Checkpoint(2);
    // The space has to arrive as a plus sign, which shows that values are form-encoded.
    Game::LogHelper::TheFloorIsLava_Start("Castle Keep");
    Game::LogHelper::BladeBall_Start(4);
    Game::LogHelper::BladeBall_Win(4);
    Game::LogHelper::ParkourRace_Win(2);
    Game::LogHelper::ExitMiniGame(race);
    Settle();
    // ElementsAre compares count and order as well as text, so an extra, missing or swapped event
    // fails.
    EXPECT_THAT(server.events(),
                testing::ElementsAre("minigame_title=ParkourRace&eventName=enter_minigame",
                                     "checkpoint_index=_i1&minigame_title=EasyObby&eventName=easyobby_checkpoint",
                                     "checkpoint_index=_i3&minigame_title=TowerOfHell&eventName=towerofhell_checkpoint",
                                     "map=Castle+Keep&minigame_title=TheFloorIsLava&eventName=thefloorislava_start",
                                     "level=_i5&minigame_title=BladeBall&eventName=bladeball_start",
                                     "level=_i4&minigame_title=BladeBall&eventName=bladeball_win",
                                     "level=_i3&minigame_title=ParkourRace&eventName=parkourrace_win",
                                     "minigame_title=ParkourRace&eventName=exit_minigame"));
}

// Counts the lines that contain the name anywhere. Each comparison adds 0 or 1, so a line that
// holds the name twice still counts once.
int Lines(const std::string& name) {
    int n = 0;
    for (const auto& line : engine::AppStore<services::Analytics>().lines()) n += line.find(name) != std::string::npos;
    return n;
}

TEST_F(AnalyticsTest, EachMilestoneIsSentOncePerInstallAndItsFlagIsSavedFirst) {
    Quoril::FirebaseManager::Init();
    Frames(3);
    ASSERT_TRUE(Quoril::FirebaseManager::firebaseInitialized());
    Game::LogHelper::EasyObby_Checkpoint(2);  // checkpoint 3: the milestone rides along
    // The same index in another obby must not add a second line for the milestone.
    Game::LogHelper::NoelObby_Checkpoint(2);
    Game::LogHelper::ViewFirstInter();
    Game::LogHelper::ViewFirstInter();
    EXPECT_EQ(Lines("Play_reach_checkpoint3"), 1);
    EXPECT_EQ(Lines("View_first_inter"), 1);
    EXPECT_EQ(Lines("Play_more_3min"), 0);

    Relaunch();  // no pause or quit save needed: each flag was written when it was set
    Quoril::FirebaseManager::Init();
    Frames(3);
    // Asked for directly after the relaunch, so the saved flag alone has to hold it back.
    Game::LogHelper::PlayReachCheckpoint3();
    Game::LogHelper::ViewFirstInter();
    EXPECT_EQ(Lines("Play_reach_checkpoint3"), 0);
    EXPECT_EQ(Lines("View_first_inter"), 0);
    EXPECT_TRUE(Game::LogDataBlock::PlayReachCheckpoint3());
}

class PlayTimeTest : public testing_support::EngineTest {
protected:
    // A failed ASSERT leaves just this helper, not the test that called it.
    void StartAnalytics() {
        Quoril::FirebaseManager::Init();
        Frames(3);
        ASSERT_TRUE(Quoril::FirebaseManager::firebaseInitialized());
    }
};

TEST_F(PlayTimeTest, FiveMinutesOfRealTimeSendTheMilestoneOncePerInstall) {
    StartAnalytics();
    Game::LogPlayTime::Init();
    Game::LogPlayTime::Init();  // a second hook in the same launch changes nothing
    // One second short of the 300 at which the milestone is due; the later 1.5 seconds bring the
    // clock to 300.5.
    Run(299);
    EXPECT_EQ(Lines("Play_more_3min"), 0);
    EXPECT_FALSE(Game::LogDataBlock::PlayMore3Min());
    engine::GetTime().SetTimeScale(0.0f);  // a stopped game: real time goes on counting
    Run(1.5);
    EXPECT_EQ(Lines("Play_more_3min"), 1);
    EXPECT_TRUE(Game::LogDataBlock::PlayMore3Min());
    Run(10);
    EXPECT_EQ(Lines("Play_more_3min"), 1);

    Relaunch();  // the flag was saved when it was set
    StartAnalytics();
    Game::LogPlayTime::Init();
    // A fresh clock passes 300 here as well, so a count of zero can come just from the saved flag.
    Run(301);
    EXPECT_EQ(Lines("Play_more_3min"), 0);
}

TEST_F(PlayTimeTest, TheClockStartsAtTheHookNotAtTheProcess) {
    StartAnalytics();
    // Counted from the process, the clock would stand at 499 after the next run and the milestone
    // would be out too early. Counted from the hook it stands at 299.
    Run(200);  // the splash and home before the hook ran
    Game::LogPlayTime::Init();
    Run(299);
    EXPECT_EQ(Lines("Play_more_3min"), 0);
    Run(1.5);
    EXPECT_EQ(Lines("Play_more_3min"), 1);
}

}  // namespace
