/*
 * Reads and saves RGBA8 pixels, and holds the stb_image_write implementation, which just one
 * source file of a program may define.
 */
#include "engine/render/Picture.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO_UNUSED
#include <stb_image_write.h>

#include <stdexcept>

namespace engine {

Color Picture::At(int x, int y) const {
    // Widened before multiplying, so that large pictures do not overflow int. At width 10, pixel
    // (3, 2) starts at byte 92.
    auto i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    constexpr float k = 1.0f / 255.0f;
    return {rgba[i] * k, rgba[i + 1] * k, rgba[i + 2] * k, rgba[i + 3] * k};
}

void Picture::WritePng(const std::filesystem::path& path) const {
    if (width <= 0 || height <= 0) throw std::runtime_error("cannot write an empty picture to " + path.string());
    if (stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) == 0)
        throw std::runtime_error("cannot write " + path.string());
}

}  // namespace engine
