#pragma once

#include <filesystem>

namespace app {

/// The authored data (levels, catalogues, settings): beside the program when it is installed, so an
/// installed game runs from any folder, else the source tree the program was built from.
[[nodiscard]] std::filesystem::path AssetDir();

}  // namespace app
