#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

enum class TextureFilter { Nearest, Linear };
enum class TextureWrap { Repeat, Clamp };

/// An RGBA8 picture on the CPU with a GPU copy made on first use and refreshed after `MarkDirty`.
/// Shared between materials and the UI through `std::shared_ptr`.
class Texture {
public:
    Texture(int width, int height, std::vector<std::uint8_t> rgba = {});
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// A 1x1 texture of one colour.
    static std::shared_ptr<Texture> Solid(Color color);

    [[nodiscard]] int width() const noexcept { return _width; }
    [[nodiscard]] int height() const noexcept { return _height; }
    [[nodiscard]] std::vector<std::uint8_t>& pixels() noexcept { return _pixels; }
    [[nodiscard]] const std::vector<std::uint8_t>& pixels() const noexcept { return _pixels; }
    void MarkDirty() noexcept { ++_version; }

    TextureFilter filter = TextureFilter::Linear;
    TextureWrap wrap = TextureWrap::Repeat;
    bool mipmaps = true;

    /// The GL name, uploading first if needed. Render-area use only.
    [[nodiscard]] virtual unsigned GpuName() const;

protected:
    void Resize(int width, int height);
    struct Gpu {
        unsigned name = 0;
        std::uint32_t generation = 0;
        std::uint32_t version = 0;
    };
    mutable Gpu _gpu;

private:
    int _width;
    int _height;
    std::vector<std::uint8_t> _pixels;
    std::uint32_t _version = 1;
};

/// A texture that a camera draws into, with its own depth buffer. Usable as a material's texture.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height);
    ~RenderTexture() override;

    [[nodiscard]] unsigned GpuName() const override;
    /// The framebuffer to draw into (render area only).
    [[nodiscard]] unsigned GpuFramebuffer() const;

private:
    void Create() const;
    mutable unsigned _framebuffer = 0;
    mutable unsigned _depth = 0;
};

}  // namespace engine
