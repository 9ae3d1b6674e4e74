#include <filesystem>
#include <iostream>
#include <random>
#include <string>

#include "Driver.h"
#include "GameHooks.h"
#include "StopSignals.h"
#include "app/AssetDir.h"
#include "app/Options.h"
#include "app/Runtime.h"
#include "app/Settings.h"
#include "content/Game.h"
#include "engine/core/Application.h"

namespace {

/// A fresh folder under the system's temporary one, removed at the end.
struct TemporaryFolder {
    TemporaryFolder() {
        std::random_device device;
        path = std::filesystem::temp_directory_path() / ("hopyard-playtest-" + std::to_string(device()));
        std::filesystem::create_directories(path);
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

}  // namespace

int main(int argc, char** argv) {
    app::Options options;
    if (auto status = app::ParseOptions(app::Program::Playtest, argc, argv, options)) return *status;
    // Before the runtime, whose window system keeps handlers that it finds in place.
    playtest::StopSignals stop;
    try {
        std::optional<TemporaryFolder> temporary;
        if (options.dataDir.empty()) temporary.emplace();
        app::RuntimeOptions runtime;
        runtime.settings = app::LoadSettings(app::AssetDir() / "settings.json", options.settings);
        runtime.dataDir = app::PrepareDataDir(temporary ? temporary->path : options.dataDir);
        runtime.width = options.width;
        runtime.height = options.height;
        runtime.window = options.window;
        runtime.seed = options.seed;
        app::Runtime game(runtime, content::InstallGame);
        playtest::Driver driver(game, options.fps, options.seed, playtest::GameProbe());
        playtest::InstallGameHooks(driver);
        // A stop interrupts the read at the prompt as it does a command.
        for (std::string line; !playtest::StopSignals::signal() && std::getline(std::cin, line);) {
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            std::cout << driver.Execute(line).dump() << std::endl;
            if (game.application().quitting()) break;
        }
        game.Quit();  // the end of input is the window closing
        // The shell's status for a process ended by that signal, so a script sees it was stopped.
        if (const int signal = playtest::StopSignals::signal()) return 128 + signal;
        return 0;
    } catch (const app::SettingsError& error) {
        std::cerr << "playtest: " << error.what() << "\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << "\n";
        return 1;
    }
}
