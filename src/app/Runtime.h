#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/Options.h"

namespace engine {
class Application;
}

namespace app {

/// What a program runs: fills the application's build list and assets from the settings.
using GameSetup = std::function<void(engine::Application&, const nlohmann::json& settings)>;

struct RuntimeOptions {
    std::filesystem::path dataDir;  // prepared already
    nlohmann::json settings = nlohmann::json::object();
    int width = 1280;
    int height = 720;
    bool window = false;  // a window someone can see; otherwise offscreen
    bool fullscreen = false;
    std::uint64_t seed = 1;
    double calendarStart = 0.0;      // 0: the system clock
    std::filesystem::path assetDir;  // empty: the game's own authored data
};

/// One launch with its devices: the application, the display, input, UI drawing and sound. The game
/// and the playtest driver both run through it; only the clock that drives `Frame` differs.
class Runtime {
public:
    Runtime(const RuntimeOptions& options, const GameSetup& setup);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Reads the window system's events; false once the window was closed or a stop was asked.
    bool PumpEvents();
    /// One frame of `seconds`, drawn when a window shows it.
    void Frame(double seconds);
    void Quit();

    [[nodiscard]] engine::Application& application() noexcept { return *_application; }
    [[nodiscard]] const RuntimeOptions& options() const noexcept { return _options; }

private:
    RuntimeOptions _options;
    std::unique_ptr<engine::Application> _application;
};

/// Runs the game in a window on the real clock until it is closed. Returns the exit status.
int RunGame(const Options& options, const GameSetup& setup);

}  // namespace app
