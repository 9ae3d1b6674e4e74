/*
 * Checks what a player meets around the home screen by launching the whole game, sending it text
 * commands and comparing the outcome. Control goes through the fixture's driver, while results
 * come from three places: the driver's JSON state, the game's own static data, and the ad reports
 * a local server collects. The data folder is the state shared between launches in one test, so
 * the order of launches matters: what one writes on quitting, the next one starts from.
 */
#include <string>
#include <vector>

#include "GameLaunch.h"
#include "engine/net/HttpClient.h"
#include "framework/audio/AudioManager.h"
#include "framework/modules/AppStore.h"
#include "game/data/DataSettings.h"
#include "game/skins/DataCharacterSkin.h"
#include "sdk/core/QuorilConfig.h"
#include "support/LoopbackServer.h"

namespace {

/// The real game, driven by taps alone, on a data folder that outlives each launch.
class HomeFlowTest : public e2e::GameTest {
protected:
    /// A launch from the splash; returns once the home screen is up and settled.
    void LaunchHome(nlohmann::json settings = nlohmann::json::object()) {
        // Launch quits any running game first, so a second call within a test is a relaunch on the
        // same saves. The settings are patched over the shipped ones for this launch alone.
        Launch({.settings = std::move(settings)});
        EXPECT_TRUE(WaitForScene("Home")) << State().dump();
        driver().Run(1.0);
    }
    // Compares whole entries, not substrings; a null list has nothing to iterate and gives false.
    static bool Has(const nlohmann::json& list, const std::string& value) {
        for (const auto& item : list)
            if (item == value) return true;
        return false;
    }
    /// Taps Unlock on the shop's preview of `skin` and watches the rewarded ad for `seconds`.
    void UnlockInShop(const std::string& skin, double seconds) {
        // Must start from the bare home screen, and leaves the shop open behind it.
        Do("tap Shop");
        Do("wait 1");
        Do("tap " + skin);
        Do("wait 0.5");
        Do("tap Unlock");
        // A failed assertion here leaves just this helper; the calling test still runs on to its
        // own checks.
        ASSERT_TRUE(RunUntil(2.0, [](const nlohmann::json& state) { return state["ad"] == "rewarded"; }));
        Do("wait " + std::to_string(seconds));
        Do("tap CloseAd");
        Do("wait 0.5");
    }
};

TEST_F(HomeFlowTest, ANewPlayerUnlocksASkinAndSilencesTheMusicAndBothOutliveARelaunch) {
    LaunchHome();
    nlohmann::json state = State();
    EXPECT_EQ(state["scene"], "Home");
    // The very first home start is quiet: no rating request, no interstitial.
    EXPECT_TRUE(state["views"].empty()) << state.dump();
    EXPECT_TRUE(state["ad"].is_null());

    // Here 3.5 seconds of the ad must earn the skin; the early-close test below stops at 1.0 and
    // must earn nothing.
    UnlockInShop("Skin_Bunny", 3.5);
    EXPECT_EQ(Game::DataCharacterSkin::current(), "Skin_Bunny");
    EXPECT_TRUE(Has(State()["texts"], "Worn"));
    // The shop is still up after the unlock, so it is closed before Settings is tapped.
    Do("tap Close");
    Do("wait 0.6");

    Do("tap Settings");
    Do("wait 0.6");
    Do("tap Music");
    // The stored preference and the volume in force are separate values, so both are checked, here
    // and after the relaunch.
    EXPECT_EQ(Game::DataSettings::musicVolume().value(), 0.0f);
    EXPECT_EQ(LFramework::AudioManager::volumeMusic().value(), 0.0f);
    Do("tap Close");
    Do("wait 0.6");
    EXPECT_EQ(State()["errors"], 0);

    LaunchHome();
    EXPECT_EQ(Game::DataCharacterSkin::current(), "Skin_Bunny");
    EXPECT_TRUE(Game::DataCharacterSkin::Get("Skin_Bunny").isUnlocked());
    EXPECT_EQ(Game::DataSettings::musicVolume().value(), 0.0f);
    EXPECT_EQ(LFramework::AudioManager::volumeMusic().value(), 0.0f);
    EXPECT_EQ(State()["errors"], 0);
}

TEST_F(HomeFlowTest, ARewardedAdClosedEarlyGrantsNothing) {
    LaunchHome();
    UnlockInShop("Skin_Kitty", 1.0);
    EXPECT_FALSE(Game::DataCharacterSkin::Get("Skin_Kitty").isUnlocked());
    EXPECT_NE(Game::DataCharacterSkin::current(), "Skin_Kitty");
}

TEST_F(HomeFlowTest, WithNoAdToShowTheToastSaysSoAndNothingIsGranted) {
    LaunchHome({{"ads", "no-fill"}});
    // The steps are spelled out because UnlockInShop insists on a rewarded ad appearing.
    Do("tap Shop");
    Do("wait 1");
    Do("tap Skin_Kitty");
    Do("wait 0.3");
    Do("tap Unlock");
    Do("wait 0.5");
    const nlohmann::json state = State();
    EXPECT_TRUE(Has(state["texts"], "No ads available at the moment, try again later!")) << state.dump();
    EXPECT_TRUE(state["ad"].is_null());
    EXPECT_FALSE(Game::DataCharacterSkin::Get("Skin_Kitty").isUnlocked());
}

TEST_F(HomeFlowTest, TheRatingViewComesOnceOnTheSecondLaunchOnly) {
    LaunchHome();
    EXPECT_FALSE(Has(State()["views"], "RatingView"));
    LaunchHome();
    EXPECT_TRUE(Has(State()["views"], "RatingView")) << State().dump();
    Do("tap RateBad");
    Do("wait 0.5");
    EXPECT_FALSE(Has(State()["views"], "RatingView"));
    LaunchHome();
    EXPECT_FALSE(Has(State()["views"], "RatingView"));
}

// Back home from a game, nothing is being played: the home interstitial says so.
TEST_F(HomeFlowTest, TheHomeInterstitialAfterAGameCarriesTheHomeTitle) {
    testing_support::SelfSigned identity;
    testing_support::LogServer server(identity);
    // Written before the launch, whose caFile setting names this file.
    identity.WritePem(dataDir() / "ca.pem");
    LaunchHome({{"logServerUrl", server.base()}, {"caFile", (dataDir() / "ca.pem").string()}});
    // The first return home asks for a rating instead; the next one asks for the ad.
    for (int visit = 0; visit < 2; ++visit) {
        Do("open EasyObby");
        Do(visit == 0 ? "wait 3" : "wait 60");  // no interstitial in the first minute of an install
        // Returns quietly when no ad is due; one that does come is closed before Settings is
        // tapped.
        CloseComingAd(1.0);
        Do("tap Settings");
        Do("wait 0.6");
        Do("tap Home");
        ASSERT_TRUE(WaitForScene("Home")) << State().dump();
        driver().Run(1.0);
        if (visit == 0) Do("tap RateBad");
    }
    // This too passes silently if no ad comes within 3 seconds, so a missing interstitial is
    // caught by the check for an empty list below.
    CloseComingAd(3.0);
    auto& client = engine::AppStore<engine::HttpClient>();
    // Lets outstanding requests finish before the server's list is read.
    ASSERT_TRUE(driver().RunUntil(10.0, [&] { return client.inFlight() == 0; }));
    std::vector<std::string> home;
    // Accepts the placement in mid-query or at the very end, so a longer value such as
    // "placement=HomeTop" does not match.
    for (const std::string& report : server.ads())
        if (report.find("placement=Home&") != std::string::npos || report.ends_with("placement=Home"))
            home.push_back(report);
    ASSERT_FALSE(home.empty()) << "no home interstitial was reported";
    for (const std::string& report : home) EXPECT_NE(report.find("minigame_title=home"), std::string::npos) << report;
}

TEST_F(HomeFlowTest, TheReviewFallbackAndTheRatingPromptOpenOneStorePageFromTheSettings) {
    // The shipped address has the store's path for app pages.
    LaunchHome();
    const std::string shipped = LFramework::AppStore::StorePageUrl();
    EXPECT_NE(shipped.find("/store/apps/details?id=com.example.hopyard"), std::string::npos) << shipped;
    ASSERT_NE(Quoril::QuorilConfig::CONFIG(), nullptr);
    EXPECT_EQ(Quoril::QuorilConfig::CONFIG()->storePageUrl + Quoril::QuorilConfig::CONFIG()->packageId, shipped)
        << "the rating prompt opens the same page";
    // Another deployment names another store and package: both follow it.
    LaunchHome(
        {{"storePageUrl", "https://apps.example.org/store/apps/details?id="}, {"packageId", "org.example.yard"}});
    // Address and package are simply joined: "...details?id=" plus "org.example.yard".
    EXPECT_EQ(LFramework::AppStore::StorePageUrl(), "https://apps.example.org/store/apps/details?id=org.example.yard");
    EXPECT_EQ(Quoril::QuorilConfig::CONFIG()->storePageUrl + Quoril::QuorilConfig::CONFIG()->packageId,
              LFramework::AppStore::StorePageUrl());
}

TEST_F(HomeFlowTest, TheRemoteListFiltersTheTilesAndATileOpensItsGame) {
    LaunchHome({{"remoteConfig", {{"miniGameEnable", "BladeBall,easyobby"}}}});
    std::vector<std::string> tiles;
    // Kept in a named value because State() returns a temporary, which the loop over its buttons
    // must not outlive.
    const nlohmann::json home = State();
    for (const auto& button : home["buttons"])
        if (button["name"].get<std::string>().rfind("Tile_", 0) == 0) tiles.push_back(button["name"]);
    // The setting lists BladeBall first and writes "easyobby" in lower case, so this expects
    // matching that ignores case and tiles that do not follow the setting's order.
    EXPECT_EQ(tiles, (std::vector<std::string>{"Tile_EasyObby", "Tile_BladeBall"})) << home.dump();

    const nlohmann::json answer = driver().Execute("open EasyObby");
    EXPECT_TRUE(answer["ok"]) << answer.dump();
    const nlohmann::json state = State();
    EXPECT_EQ(state["scene"], "MiniGame_EasyObby");
    EXPECT_EQ(state["errors"], 0) << state.dump();
}

}  // namespace
