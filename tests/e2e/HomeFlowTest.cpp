#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "Driver.h"
#include "GameHooks.h"
#include "app/Runtime.h"
#include "app/Settings.h"
#include "content/Game.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/scene/SceneLoader.h"
#include "game/data/DataSettings.h"
#include "game/skins/DataCharacterSkin.h"

namespace {

/// The real game, driven by taps alone, on a data folder that outlives each launch.
class HomeFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        _dir =
            std::filesystem::temp_directory_path() / ("hopyard-home-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
    }
    void TearDown() override {
        Quit();
        std::filesystem::remove_all(_dir);
    }

    /// A launch from the splash; returns once the home screen is up and settled.
    playtest::Driver& Launch(nlohmann::json overrides = nlohmann::json::object()) {
        Quit();
        app::RuntimeOptions options;
        options.dataDir = _dir;
        options.settings = app::LoadSettings(HOPYARD_ASSET_DIR "/settings.json", {});
        options.settings.merge_patch(overrides);  // a remote key joins the defaults, not replaces them
        _runtime = std::make_unique<app::Runtime>(options, content::InstallGame);
        _driver = std::make_unique<playtest::Driver>(*_runtime, 60, 7, playtest::GameProbe());
        playtest::InstallGameHooks(*_driver);
        const bool home = _driver->RunUntil(40.0, [] {
            auto* loader = LFramework::SceneLoader::Instance();
            return engine::Application::Current().scenes().GetActiveScene().name == "Home" && loader &&
                   !loader->isTransiting();
        });
        EXPECT_TRUE(home) << _driver->State().dump();
        _driver->Run(1.0);
        return *_driver;
    }
    void Quit() {
        if (_runtime) _runtime->Quit();
        _driver.reset();
        _runtime.reset();
    }
    nlohmann::json Do(const std::string& command) {
        nlohmann::json answer = _driver->Execute(command);
        EXPECT_TRUE(answer["ok"]) << command << ": " << answer.dump();
        return answer;
    }
    static bool Has(const nlohmann::json& list, const std::string& value) {
        for (const auto& item : list)
            if (item == value) return true;
        return false;
    }
    /// Taps Unlock on the shop's preview of `skin` and watches the rewarded ad for `seconds`.
    void UnlockInShop(const std::string& skin, double seconds) {
        Do("tap Shop");
        Do("wait 1");
        Do("tap " + skin);
        Do("wait 0.5");
        Do("tap Unlock");
        ASSERT_TRUE(_driver->RunUntil(2.0, [this] { return _driver->State()["ad"] == "rewarded"; }));
        Do("wait " + std::to_string(seconds));
        Do("tap CloseAd");
        Do("wait 0.5");
    }

    std::filesystem::path _dir;
    std::unique_ptr<app::Runtime> _runtime;
    std::unique_ptr<playtest::Driver> _driver;
};

TEST_F(HomeFlowTest, ANewPlayerUnlocksASkinAndSilencesTheMusicAndBothOutliveARelaunch) {
    Launch();
    nlohmann::json state = _driver->State();
    EXPECT_EQ(state["scene"], "Home");
    // The very first home start is quiet: no rating request, no interstitial.
    EXPECT_TRUE(state["views"].empty()) << state.dump();
    EXPECT_TRUE(state["ad"].is_null());

    UnlockInShop("Skin_Bunny", 3.5);
    EXPECT_EQ(Game::DataCharacterSkin::current(), "Skin_Bunny");
    EXPECT_TRUE(Has(_driver->State()["texts"], "Worn"));
    Do("tap Close");
    Do("wait 0.6");

    Do("tap Settings");
    Do("wait 0.6");
    Do("tap Music");
    EXPECT_EQ(Game::DataSettings::musicVolume().value(), 0.0f);
    EXPECT_EQ(LFramework::AudioManager::volumeMusic().value(), 0.0f);
    Do("tap Close");
    Do("wait 0.6");
    EXPECT_EQ(_driver->State()["errors"], 0);

    Launch();
    EXPECT_EQ(Game::DataCharacterSkin::current(), "Skin_Bunny");
    EXPECT_TRUE(Game::DataCharacterSkin::Get("Skin_Bunny").isUnlocked());
    EXPECT_EQ(Game::DataSettings::musicVolume().value(), 0.0f);
    EXPECT_EQ(LFramework::AudioManager::volumeMusic().value(), 0.0f);
    EXPECT_EQ(_driver->State()["errors"], 0);
}

TEST_F(HomeFlowTest, ARewardedAdClosedEarlyGrantsNothing) {
    Launch();
    UnlockInShop("Skin_Kitty", 1.0);
    EXPECT_FALSE(Game::DataCharacterSkin::Get("Skin_Kitty").isUnlocked());
    EXPECT_NE(Game::DataCharacterSkin::current(), "Skin_Kitty");
}

TEST_F(HomeFlowTest, WithNoAdToShowTheToastSaysSoAndNothingIsGranted) {
    Launch({{"ads", "no-fill"}});
    Do("tap Shop");
    Do("wait 1");
    Do("tap Skin_Kitty");
    Do("wait 0.3");
    Do("tap Unlock");
    Do("wait 0.5");
    const nlohmann::json state = _driver->State();
    EXPECT_TRUE(Has(state["texts"], "No ads available at the moment, try again later!")) << state.dump();
    EXPECT_TRUE(state["ad"].is_null());
    EXPECT_FALSE(Game::DataCharacterSkin::Get("Skin_Kitty").isUnlocked());
}

TEST_F(HomeFlowTest, TheRatingViewComesOnceOnTheSecondLaunchOnly) {
    Launch();
    EXPECT_FALSE(Has(_driver->State()["views"], "RatingView"));
    Launch();
    EXPECT_TRUE(Has(_driver->State()["views"], "RatingView")) << _driver->State().dump();
    Do("tap RateBad");
    Do("wait 0.5");
    EXPECT_FALSE(Has(_driver->State()["views"], "RatingView"));
    Launch();
    EXPECT_FALSE(Has(_driver->State()["views"], "RatingView"));
}

TEST_F(HomeFlowTest, TheRemoteListFiltersTheTilesAndAComingSoonTileOnlyToasts) {
    Launch({{"remoteConfig", {{"miniGameEnable", "BladeBall,easyobby"}}}});
    std::vector<std::string> tiles;
    const nlohmann::json home = _driver->State();
    for (const auto& button : home["buttons"])
        if (button["name"].get<std::string>().rfind("Tile_", 0) == 0) tiles.push_back(button["name"]);
    EXPECT_EQ(tiles, (std::vector<std::string>{"Tile_EasyObby", "Tile_BladeBall"})) << home.dump();

    const nlohmann::json answer = _driver->Execute("open BladeBall");
    EXPECT_FALSE(answer["ok"]);  // its scene is not in this build yet
    const nlohmann::json state = _driver->State();
    EXPECT_EQ(state["scene"], "Home");
    EXPECT_TRUE(Has(state["texts"], "This game is coming soon!")) << state.dump();
}

}  // namespace
