#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

/// What the command line asks for. Shared by the game and the playtest driver.
struct Options {
    std::filesystem::path dataDir;   // empty: the user's data folder
    std::filesystem::path settings;  // empty: defaults only
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    // Seed of every random source: the driver's fixed default, or for the game the system's
    // entropy, so that every install draws ids of its own; --seed repeats a run in either.
    std::uint64_t seed = 1;
    // Playtest driver only.
    int fps = 60;
    bool window = false;
};

enum class Program { Game, Playtest };

/// Parses the command line. Returns the exit status when the program should stop at once
/// (0 after --help, 2 after a bad option, with one line on standard error), or nothing to go on.
[[nodiscard]] std::optional<int> ParseOptions(Program program, int argc, const char* const* argv, Options& out);

/// The data folder to use: the one given, or the user's (XDG) data home. Creates it and checks that
/// it can be written; throws std::runtime_error with one line when it cannot.
[[nodiscard]] std::filesystem::path PrepareDataDir(const std::filesystem::path& given);

}  // namespace app
