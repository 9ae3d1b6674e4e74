/*
 * Turns the command line into Options and settles where saves are kept. ParseOptions registers the
 * flags of the chosen program, parses them, checks the size text itself and then picks the seed.
 * PrepareDataDir takes the folder, which may still be empty, and returns one that is ready or
 * throws.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>
#include <random>
#include <stdexcept>
#include <string_view>

#include "engine/storage/DataFolder.h"

namespace app {
namespace {

bool ParseSize(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    // Eleven characters are just enough for 16384x16384, the largest size allowed. They leave at
    // most nine digits on a side, so std::stoi cannot overflow an int.
    if (x == std::string::npos || x == 0 || x + 1 >= text.size() || text.size() > 11) return false;
    const auto digits = [](std::string_view part) {
        return !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos;
    };
    const std::string_view all(text);
    if (!digits(all.substr(0, x)) || !digits(all.substr(x + 1))) return false;
    width = std::stoi(text.substr(0, x));
    height = std::stoi(text.substr(x + 1));
    // Both outputs are already written when this range check fails, so a caller must not use them
    // after false.
    return width >= 160 && height >= 120 && width <= 16384 && height <= 16384;
}

std::uint64_t EntropySeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32U) ^ device();
}

}  // namespace

std::optional<int> ParseOptions(Program program, int argc, const char* const* argv, Options& out) {
    CLI::App cli(program == Program::Game ? "Hopyard" : "Hopyard playtest driver");
    std::string dataDir, settings, size;
    cli.add_option("--data-dir", dataDir, "folder for saves and preferences");
    cli.add_option("--settings", settings, "settings file overriding the defaults")->check(CLI::ExistingFile);
    cli.add_option("--size", size, "window size, WxH");
    CLI::Option* seed = cli.add_option("--seed", out.seed, "seed of every random source, to repeat a run");
    if (program == Program::Game) {
        cli.add_flag("--fullscreen", out.fullscreen, "fill the screen");
    } else {
        cli.add_option("--fps", out.fps, "frames per virtual second")->check(CLI::Range(1, 1000));
        cli.add_flag("--window", out.window, "draw every frame in a real window");
    }
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // CLI11 derives its help request from ParseError, so this handler has to come first or
        // --help would exit with 2.
        std::cout << cli.help();
        return 0;
    } catch (const CLI::ParseError& error) {
        std::cerr << (argc > 0 ? argv[0] : "hopyard") << ": " << error.what() << "\n";
        return 2;
    }
    if (!size.empty() && !ParseSize(size, out.width, out.height)) {
        std::cerr << (argc > 0 ? argv[0] : "hopyard") << ": --size wants WxH, as in 1280x720, not '" << size << "'\n";
        return 2;
    }
    // Counting uses of --seed, rather than comparing with the default, lets an explicit --seed 1
    // stand in the game.
    if (program == Program::Game && seed->count() == 0) out.seed = EntropySeed();
    out.dataDir = dataDir;
    out.settings = settings;
    return std::nullopt;
}

std::filesystem::path PrepareDataDir(const std::filesystem::path& given) {
    std::filesystem::path dir = given;
    if (dir.empty()) {
        // Without either variable the default would land in the working folder: refuse instead.
        const char* xdg = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        // XDG_DATA_HOME counts only as an absolute path: a value of "data" with HOME empty throws,
        // while "/data" passes without HOME.
        if ((xdg == nullptr || *xdg != '/') && (home == nullptr || *home == '\0'))
            throw std::runtime_error("no data folder: set HOME or XDG_DATA_HOME, or pass --data-dir");
        dir = engine::DefaultDataFolder();
    }
    if (const std::string error = engine::PrepareDataFolder(dir); !error.empty()) throw std::runtime_error(error);
    return dir;
}

}  // namespace app
