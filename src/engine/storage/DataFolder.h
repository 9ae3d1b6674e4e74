#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// The user's data folder for the game: `$XDG_DATA_HOME/hopyard`, or `~/.local/share/hopyard`
/// when that is unset, as the XDG base directory rules say.
[[nodiscard]] std::filesystem::path DefaultDataFolder();

/// Creates `folder` when missing and proves that it can be written (by writing and removing a
/// probe file). Returns an empty string when it is usable, otherwise a message naming the folder,
/// so that start-up can refuse clearly instead of losing every save later.
[[nodiscard]] std::string PrepareDataFolder(const std::filesystem::path& folder);

/// The running application's data folder: the one its options name, else the default.
[[nodiscard]] std::filesystem::path DataFolder();

}  // namespace engine
