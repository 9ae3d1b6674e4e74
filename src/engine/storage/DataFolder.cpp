/*
 * Chooses where the game keeps its files and checks that the place works. A folder named in the
 * application's options wins over the environment's default.
 */
#include "engine/storage/DataFolder.h"

#include <fmt/format.h>
#include <fmt/std.h>
#include <cstdlib>

#include "engine/core/Application.h"
#include "engine/storage/FileIo.h"

namespace engine {

std::filesystem::path DefaultDataFolder() {
    // A relative value is ignored: "/data" gives /data/hopyard, while "data" falls through to
    // HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/')
        return std::filesystem::path(xdg) / "hopyard";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : ".") / ".local" / "share" / "hopyard";
}

std::string PrepareDataFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return fmt::format("cannot create the data folder {}: {}", folder, error.message());
    const std::filesystem::path probe = folder / ".write-probe";
    // The probe takes the same route as a real save, so a failing sync or rename shows up here
    // too.
    if (IoResult written = WriteFileAtomically(probe, "ok"); !written)
        return fmt::format("the data folder {} is not writable: {}", folder, written.error);
    std::filesystem::remove(probe, error);
    return {};
}

std::filesystem::path DataFolder() {
    const std::filesystem::path& named = Application::Current().dataDir();
    return named.empty() ? DefaultDataFolder() : named;
}

}  // namespace engine
