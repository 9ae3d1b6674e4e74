/*
 * Checks that key presses and mouse clicks sent by another program through the X server end up
 * moving the yard's avatar. The fixture starts the game in a window, finds that window's id with
 * xdotool and steps frames by hand. Sending input does not advance the game, so each command is
 * followed by pumped frames before anything is checked.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/Runtime.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Display.h"
#include "engine/ui/UiSystem.h"
#include "support/CommandOutput.h"
#include "support/TestYard.h"

namespace {

using testing_support::YardWalkerJumps;
using testing_support::YardWalkerPosition;

using testing_support::Output;

/// The test yard in a real window on the X server named by DISPLAY (Xvfb in CI), driven by real
/// X input events sent with xdotool.
class RealWindowTest : public ::testing::Test {
protected:
    // A skip here leaves `_runtime` null and `_dir` empty; TearDown still runs and copes with
    // both.
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no X display (run under xvfb-run)";
        if (Output("command -v xdotool").empty()) GTEST_SKIP() << "xdotool is not installed";
        // The process id keeps test processes running at the same time out of each other's data.
        _dir = std::filesystem::temp_directory_path() / ("hopyard-window-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_dir);
        app::RuntimeOptions options;
        options.dataDir = _dir;
        options.window = true;
        _runtime = std::make_unique<app::Runtime>(options, [](engine::Application& a, const nlohmann::json&) {
            a.scenes().AddToBuild("TestYard", testing_support::BuildTestYard);
        });
        Pump(30);
        // `--sync` makes xdotool wait for a matching window; the frames pumped before it give the
        // game time to open one.
        _window = Output("xdotool search --sync --name '^Hopyard$' | head -n 1");
        ASSERT_FALSE(_window.empty()) << "the window did not appear";
        Output("xdotool windowfocus --sync " + _window + " 2>/dev/null");
        Pump(10);
    }
    void TearDown() override {
        // The runtime goes first because it uses the directory as its data folder. The error code
        // keeps a failed removal from throwing.
        _runtime.reset();
        std::error_code ignored;
        std::filesystem::remove_all(_dir, ignored);
    }
    // Frames are a fixed 1/60 s, so counts stand for game time whatever the machine's speed: 60
    // frames are one second.
    void Pump(int frames) {
        for (int i = 0; i < frames; ++i) {
            ASSERT_TRUE(_runtime->PumpEvents());
            _runtime->Frame(1.0 / 60.0);
        }
    }
    void X(const std::string& args) { Output("xdotool " + args); }

    std::unique_ptr<app::Runtime> _runtime;
    std::filesystem::path _dir;
    std::string _window;
};

TEST_F(RealWindowTest, KeysAndMouseWorkTheControls) {
    EXPECT_TRUE(engine::AppStore<engine::Display>().hasWindow());

    X("key --window " + _window + " space");
    Pump(20);
    EXPECT_EQ(YardWalkerJumps(), 1) << "Space presses the jump button";
    // Together with the 20 frames above this gives 1.33 s, longer than the 0.73 s jump. The avatar
    // must have landed, since the stick does not steer it in the air.
    Pump(60);

    const engine::Vector3 start = YardWalkerPosition();
    X("keydown --window " + _window + " w");
    Pump(60);
    X("keyup --window " + _window + " w");
    Pump(5);
    // A second at 4.5 m/s covers about 4.5 m, so 3 m leaves room for a slow start.
    EXPECT_GT(engine::Distance(start, YardWalkerPosition()), 3.0f) << "W drives the stick";

    // A click on the jump button, at its place in the window.
    engine::Vector2 at{-1, -1};
    // The starting (-1, -1) means not found, which the assertion below catches before a click is
    // sent.
    for (const auto& b : engine::UiSystem::Get().ReachableButtons())
        if (b.name == "Action") at = b.position;
    ASSERT_GE(at.x, 0.0f);
    // Button positions are fractions of the window, scaled here to pixels: 0.9 across a window 800
    // wide is x = 720.
    const engine::Vector2Int size = engine::AppStore<engine::Display>().size();
    X("mousemove --window " + _window + " " + std::to_string(static_cast<int>(at.x * size.x)) + " " +
      std::to_string(static_cast<int>(at.y * size.y)) + " click 1");
    Pump(20);
    EXPECT_EQ(YardWalkerJumps(), 2) << "a click presses the jump button";

    // What the X server shows, for a person to look at.
    if (const char* keep = std::getenv("HOPYARD_PICTURES"))
        Output("import -window " + _window + " " + std::string(keep) + "/real-window.png");
}

}  // namespace
