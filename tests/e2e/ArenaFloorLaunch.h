#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Driver.h"
#include "GameHooks.h"
#include "app/Runtime.h"
#include "app/Settings.h"
#include "content/Game.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "framework/scene/SceneLoader.h"

namespace arena_floor {

/// The real game on its own data folder, driven by fingers through the playtest driver.
class ArenaFloorTest : public ::testing::Test {
protected:
    void SetUp() override {
        _dir =
            std::filesystem::temp_directory_path() / ("hopyard-arena-floor-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
    }
    void TearDown() override {
        Quit();
        std::filesystem::remove_all(_dir);
    }

    /// Launches with `seed` and opens the mini-game `type` from the home screen.
    playtest::Driver& Open(const std::string& type, std::uint64_t seed = 7, int fps = 60) {
        Quit();
        // A first launch each time: later ones may ask for a rating on the way in.
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
        app::RuntimeOptions options;
        options.dataDir = _dir;
        options.settings = app::LoadSettings(HOPYARD_ASSET_DIR "/settings.json", {});
        _runtime = std::make_unique<app::Runtime>(options, content::InstallGame);
        _driver = std::make_unique<playtest::Driver>(*_runtime, fps, seed, playtest::GameProbe());
        playtest::InstallGameHooks(*_driver);
        const nlohmann::json opened = _driver->Execute("open " + type);
        EXPECT_TRUE(opened["ok"].get<bool>()) << opened.dump();
        return *_driver;
    }
    void Quit() {
        if (_runtime) _runtime->Quit();
        _driver.reset();
        _runtime.reset();
    }
    nlohmann::json Do(const std::string& command) { return _driver->Execute(command); }
    nlohmann::json State() { return _driver->State(); }
    bool RunUntil(double seconds, const std::function<bool(const nlohmann::json&)>& done) {
        return _driver->RunUntil(seconds, [&] { return done(_driver->State()); });
    }
    /// Waits until a finger can reach the button, then taps it.
    bool TapWhenReachable(const std::string& name, double seconds = 5.0) {
        const bool reachable = RunUntil(seconds, [&](const nlohmann::json& s) {
            for (const auto& button : s["buttons"])
                if (button["name"] == name) return true;
            return false;
        });
        return reachable && Do("tap " + name)["ok"].get<bool>();
    }
    static bool Loading() {
        auto* loader = LFramework::SceneLoader::Instance();
        return loader != nullptr && loader->isTransiting();
    }

private:
    std::filesystem::path _dir;
    std::unique_ptr<app::Runtime> _runtime;
    std::unique_ptr<playtest::Driver> _driver;
};

}  // namespace arena_floor
