#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

/// Pixels read back from a drawn picture: RGBA8, rows from the top.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    /// The pixel at column x, row y (row 0 at the top), as 0..1 channels.
    [[nodiscard]] Color At(int x, int y) const;
    /// Writes a PNG; throws std::runtime_error naming the path when it cannot.
    void WritePng(const std::filesystem::path& path) const;
};

}  // namespace engine
