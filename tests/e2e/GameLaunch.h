#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Driver.h"
#include "GameHooks.h"
#include "app/Runtime.h"
#include "app/Settings.h"
#include "content/Game.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "framework/scene/SceneLoader.h"

namespace e2e {

/// The real game from the splash on a data folder of its own, touched only through the playtest
/// driver as a player would. A relaunch keeps the folder, so saves carry over as on a phone.
class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        _dir = std::filesystem::temp_directory_path() /
               ("hopyard-e2e-" + std::to_string(::getpid()) + "-" + SafeName(CurrentTestName()));
        Uninstall();
    }
    void TearDown() override {
        Quit();
        std::filesystem::remove_all(_dir);
    }

    struct LaunchOptions {
        std::uint64_t seed = 7;
        int fps = 60;
        nlohmann::json settings = nlohmann::json::object();  // merged over the shipped settings
        int width = 1280, height = 720;                      // the window
    };
    /// A launch from the splash; the answer comes once it has settled on the home screen.
    playtest::Driver& Launch(const LaunchOptions& launch) {
        Quit();
        app::RuntimeOptions options;
        options.dataDir = _dir;
        options.seed = launch.seed;
        options.width = launch.width;
        options.height = launch.height;
        options.settings = app::LoadSettings(HOPYARD_ASSET_DIR "/settings.json", {});
        options.settings.merge_patch(launch.settings);  // a remote key joins the defaults, not replaces them
        _runtime = std::make_unique<app::Runtime>(options, content::InstallGame);
        _driver = std::make_unique<playtest::Driver>(*_runtime, launch.fps, launch.seed, playtest::GameProbe());
        playtest::InstallGameHooks(*_driver);
        return *_driver;
    }
    playtest::Driver& Launch() { return Launch(LaunchOptions{}); }
    /// Closes the game as closing its window would: the save blocks are written.
    void Quit() {
        if (_runtime) _runtime->Quit();
        _driver.reset();
        _runtime.reset();
    }
    /// A fresh install: no saves, no preferences.
    void Uninstall() {
        Quit();
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
    }

    /// A command that must be carried out.
    nlohmann::json Do(const std::string& command) {
        nlohmann::json answer = _driver->Execute(command);
        EXPECT_TRUE(answer["ok"]) << command << ": " << answer.dump();
        return answer;
    }
    nlohmann::json State() { return _driver->State(); }
    bool RunUntil(double seconds, const std::function<bool(const nlohmann::json&)>& done) {
        return _driver->RunUntil(seconds, [&] { return done(_driver->State()); });
    }
    [[nodiscard]] static bool Reachable(const nlohmann::json& state, const std::string& name) {
        for (const auto& button : state["buttons"])
            if (button["name"] == name) return true;
        return false;
    }
    /// Waits until a finger can reach the button, then taps it.
    bool TapWhenReachable(const std::string& name, double seconds = 5.0) {
        const bool reachable = RunUntil(seconds, [&](const nlohmann::json& s) { return Reachable(s, name); });
        return reachable && _driver->Execute("tap " + name)["ok"].get<bool>();
    }
    /// Closes the interstitial that is up or on its way within `seconds`: one behind the ad break
    /// comes when the break's two seconds of game time are over.
    void CloseComingAd(double seconds) {
        if (!RunUntil(seconds, [](const nlohmann::json& s) { return s["ad"].is_string() || !s["adBreak"].is_null(); }))
            return;
        if (!State()["adBreak"].is_null()) {
            ASSERT_TRUE(RunUntil(2.5, [](const nlohmann::json& s) { return s["ad"].is_string(); }))
                << "the ad break gave way to no ad: " << State().dump();
        }
        ASSERT_TRUE(TapWhenReachable("CloseAd", 6)) << State().dump();
    }
    [[nodiscard]] static std::string TopView(const nlohmann::json& state) {
        return state["views"].empty() ? std::string() : state["views"].back().get<std::string>();
    }
    /// Runs until `scene` is up with no loading screen over it.
    bool WaitForScene(const std::string& scene, double seconds = 40.0) {
        return _driver->RunUntil(seconds, [&] {
            return engine::Application::Current().scenes().GetActiveScene().name == scene && !Loading();
        });
    }
    [[nodiscard]] static bool Loading() {
        auto* loader = LFramework::SceneLoader::Instance();
        return loader != nullptr && loader->isTransiting();
    }

    playtest::Driver& driver() { return *_driver; }
    [[nodiscard]] const std::filesystem::path& dataDir() const { return _dir; }

private:
    static std::string CurrentTestName() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        return std::string(info->test_suite_name()) + "-" + info->name();
    }
    static std::string SafeName(std::string name) {
        for (char& c : name)
            if (c == '/') c = '-';  // parameterised names carry slashes
        return name;
    }

    std::filesystem::path _dir;
    std::unique_ptr<app::Runtime> _runtime;
    std::unique_ptr<playtest::Driver> _driver;
};

/// The seeds a seeded test plays: its own, or those in HOPYARD_SEEDS ("5", "1-40" or "3,8,21-30")
/// for a longer sweep by hand.
inline std::vector<std::uint64_t> Seeds(std::vector<std::uint64_t> own) {
    const char* listed = std::getenv("HOPYARD_SEEDS");
    if (listed == nullptr || *listed == '\0') return own;
    std::vector<std::uint64_t> seeds;
    std::stringstream items(listed);
    for (std::string item; std::getline(items, item, ',');) {
        const std::size_t dash = item.find('-');
        const std::uint64_t first = std::stoull(item.substr(0, dash));
        const std::uint64_t last = dash == std::string::npos ? first : std::stoull(item.substr(dash + 1));
        for (std::uint64_t seed = first; seed <= last; ++seed) seeds.push_back(seed);
    }
    return seeds;
}

}  // namespace e2e
