#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "Driver.h"
#include "GameHooks.h"
#include "app/Runtime.h"
#include "app/Settings.h"
#include "content/Game.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "framework/scene/SceneLoader.h"

namespace blade_ball_test {

/// The real game on its own data folder, driven by the playtest driver, opened on the arena.
class ArenaTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// A launch from the splash, then the arena opened from its home tile.
    playtest::Driver& Launch(std::uint64_t seed);
    void Quit();
    nlohmann::json Do(const std::string& command);
    /// Runs until the arena is loaded and settled again (after a reload).
    bool WaitForArena();
    [[nodiscard]] static std::string Result(const nlohmann::json& state);

    playtest::Driver& driver() { return *_driver; }

private:
    std::filesystem::path _dir;
    std::unique_ptr<app::Runtime> _runtime;
    std::unique_ptr<playtest::Driver> _driver;
};

// Out of line, so the class reads as a summary.

inline void ArenaTest::SetUp() {
    _dir = std::filesystem::temp_directory_path() / ("hopyard-arena-" + std::to_string(::getpid()) + "-" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(_dir);
    std::filesystem::create_directories(_dir);
}

inline void ArenaTest::TearDown() {
    Quit();
    std::filesystem::remove_all(_dir);
}

inline void ArenaTest::Quit() {
    if (_runtime) _runtime->Quit();
    _driver.reset();
    _runtime.reset();
}

inline playtest::Driver& ArenaTest::Launch(std::uint64_t seed) {
    Quit();
    app::RuntimeOptions options;
    options.dataDir = _dir;
    options.seed = seed;
    options.settings = app::LoadSettings(HOPYARD_ASSET_DIR "/settings.json", {});
    _runtime = std::make_unique<app::Runtime>(options, content::InstallGame);
    _driver = std::make_unique<playtest::Driver>(*_runtime, 60, seed, playtest::GameProbe());
    playtest::InstallGameHooks(*_driver);
    const auto opened = _driver->Execute("open BladeBall");
    EXPECT_TRUE(opened["ok"]) << opened.dump();
    return *_driver;
}

inline nlohmann::json ArenaTest::Do(const std::string& command) { return _driver->Execute(command); }

inline bool ArenaTest::WaitForArena() {
    _driver->Run(0.5);  // the reload begins behind the loading screen
    return _driver->RunUntil(30.0, [] {
        auto* loader = LFramework::SceneLoader::Instance();
        return engine::Application::Current().scenes().GetActiveScene().name == "MiniGame_BladeBall" && loader &&
               !loader->isTransiting();
    });
}

inline std::string ArenaTest::Result(const nlohmann::json& state) {
    return state["result"].is_string() ? state["result"].get<std::string>() : std::string();
}

}  // namespace blade_ball_test
