/*
 * Looks for the assets relative to the running executable, accepts them only if settings.json is
 * there, and otherwise falls back to the path compiled in.
 */
#include "app/AssetDir.h"

#include <system_error>

namespace app {

std::filesystem::path AssetDir() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const std::filesystem::path installed = program.parent_path() / HOPYARD_INSTALLED_ASSETS;
        if (std::filesystem::is_regular_file(installed / "settings.json", error)) return installed.lexically_normal();
    }
    return HOPYARD_ASSET_DIR;
}

}  // namespace app
