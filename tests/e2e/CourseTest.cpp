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
#include "framework/scene/SceneLoader.h"
#include "minigames/easy_obby/EasyObbySaves.h"

namespace {

/// The real game from the splash, played through the driver as a player would.
class CourseTest : public ::testing::Test {
protected:
    void SetUp() override {
        _dir =
            std::filesystem::temp_directory_path() / ("hopyard-course-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
    }
    void TearDown() override {
        Quit();
        std::filesystem::remove_all(_dir);
    }

    playtest::Driver& Launch(std::uint64_t seed = 7) {
        Quit();
        app::RuntimeOptions options;
        options.dataDir = _dir;
        options.settings = app::LoadSettings(HOPYARD_ASSET_DIR "/settings.json", {});
        _runtime = std::make_unique<app::Runtime>(options, content::InstallGame);
        _driver = std::make_unique<playtest::Driver>(*_runtime, 60, seed, playtest::GameProbe());
        playtest::InstallGameHooks(*_driver);
        return *_driver;
    }
    void Quit() {
        if (_runtime) _runtime->Quit();  // saves the blocks, as closing the window does
        _driver.reset();
        _runtime.reset();
    }
    nlohmann::json Do(const std::string& command) {
        nlohmann::json answer = _driver->Execute(command);
        EXPECT_TRUE(answer["ok"]) << command << ": " << answer.dump();
        return answer;
    }

    std::filesystem::path _dir;
    std::unique_ptr<app::Runtime> _runtime;
    std::unique_ptr<playtest::Driver> _driver;
};

TEST_F(CourseTest, QuittingHalfWayResumesAtTheSavedPad) {
    Launch();
    Do("open EasyObby");
    nlohmann::json state = Do("play 45");
    const int reached = state["player"]["pad"];
    ASSERT_GE(reached, 2) << state.dump();
    EXPECT_EQ(Game::DataEasyObby::checkpointIndex().value(), reached);
    EXPECT_EQ(state["errors"], 0);

    Launch();
    state = Do("open EasyObby");
    state = Do("wait 1");
    EXPECT_EQ(state["player"]["pad"], reached) << state.dump();
    EXPECT_EQ(state["texts"][0], std::to_string(reached) + "/30") << state.dump();
}

TEST_F(CourseTest, TheAutopilotFinishesEasyObbyWithoutASkip) {
    Launch();
    Do("open EasyObby");
    const nlohmann::json state = Do("play 2400");
    EXPECT_EQ(state["result"], "win") << state.dump();
    EXPECT_EQ(state["errors"], 0);
    EXPECT_EQ(Game::DataEasyObby::checkpointIndex().value(), 30);
}

}  // namespace
