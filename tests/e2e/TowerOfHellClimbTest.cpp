#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "Driver.h"
#include "GameHooks.h"
#include "app/Runtime.h"
#include "app/Settings.h"
#include "content/Game.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/character/Character.h"
#include "game/player/Player.h"
#include "minigames/tower_of_hell/DataTowerOfHell.h"
#include "minigames/tower_of_hell/FactoryTowerOfHell.h"

namespace {

/// The real game on a data folder that outlives each launch; the tower played by the autopilot.
class TowerOfHellClimbTest : public ::testing::Test {
protected:
    void SetUp() override {
        _dir = std::filesystem::temp_directory_path() / ("hopyard-tower-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
    }
    void TearDown() override {
        Quit();
        std::filesystem::remove_all(_dir);
    }
    void Launch() {
        Quit();
        app::RuntimeOptions options;
        options.dataDir = _dir;
        options.settings = app::LoadSettings(HOPYARD_ASSET_DIR "/settings.json", {});
        _runtime = std::make_unique<app::Runtime>(options, content::InstallGame);
        _driver = std::make_unique<playtest::Driver>(*_runtime, 60, 11, playtest::GameProbe());
        playtest::InstallGameHooks(*_driver);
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
    static engine::Vector3 AvatarAt() { return Game::Player::Instance()->character()->transform().position(); }

    std::filesystem::path _dir;
    std::unique_ptr<app::Runtime> _runtime;
    std::unique_ptr<playtest::Driver> _driver;
};

TEST_F(TowerOfHellClimbTest, TheAutopilotClimbsHalfwayAndAfterARelaunchOnToTheTop) {
    Launch();
    Do("open TowerOfHell");
    Do("play 35");
    const int reached = Game::DataTowerOfHell::checkpointIndex().value();
    ASSERT_GE(reached, 3) << "the climb stalled low";
    ASSERT_LT(reached, Game::FactoryTowerOfHell::checkpointCount() - 1);
    const float height = AvatarAt().y;

    // A relaunch puts the avatar back where it last stood, not at the foot.
    Launch();
    Do("wait 12");
    _driver->Execute("tap RateBad");  // the second launch may ask for a rating first
    Do("open TowerOfHell");
    Do("wait 0.5");
    EXPECT_GT(AvatarAt().y, height - 4.5f);
    EXPECT_EQ(Game::DataTowerOfHell::checkpointIndex().value(), reached);

    const nlohmann::json state = Do("play 300");
    EXPECT_EQ(Game::DataTowerOfHell::checkpointIndex().value(), Game::FactoryTowerOfHell::checkpointCount() - 1);
    EXPECT_TRUE(state["result"].is_null()) << "the top is not a win view";
    EXPECT_EQ(state["errors"], 0);
}

}  // namespace
