#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

enum class TextureFilter { Nearest, Linear };
enum class TextureWrap { Repeat, Clamp };
/// `Coverage` keeps one byte a pixel and samples as white with that byte as alpha: a quarter of
/// the memory for pictures that are only shapes, such as glyph atlases.
enum class TextureFormat { Rgba, Coverage };

/// A picture on the CPU with a GPU copy made on first use and refreshed after `MarkDirty`, in
/// RGBA8 or as one byte of coverage a pixel. Shared between materials and the UI through
/// `std::shared_ptr`.
class Texture {
public:
    Texture(int width, int height, std::vector<std::uint8_t> rgba = {});
    /// A coverage texture starts empty (all transparent).
    Texture(int width, int height, TextureFormat format);
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// A 1x1 texture of one colour.
    static std::shared_ptr<Texture> Solid(Color color);

    [[nodiscard]] int width() const noexcept { return _width; }
    [[nodiscard]] int height() const noexcept { return _height; }
    [[nodiscard]] TextureFormat format() const noexcept { return _format; }
    /// Bytes a pixel in `pixels()`: 4, or 1 for coverage.
    [[nodiscard]] int bytesPerPixel() const noexcept { return _format == TextureFormat::Rgba ? 4 : 1; }
    [[nodiscard]] std::vector<std::uint8_t>& pixels() noexcept { return _pixels; }
    [[nodiscard]] const std::vector<std::uint8_t>& pixels() const noexcept { return _pixels; }
    void MarkDirty() noexcept { MarkRowsDirty(0, _height); }
    /// Only rows [first, first + count) changed: the GPU copy takes just those, so that a glyph
    /// added to a large atlas does not send the whole picture again.
    void MarkRowsDirty(int first, int count) noexcept;
    /// Makes the picture `height` rows tall, keeping the rows it has; new rows start as the
    /// constructor leaves them (opaque white, or transparent coverage). The GPU copy is remade
    /// whole. Lets a picture that fills from the top (a glyph atlas) hold only what it uses.
    void SetHeight(int height);

    TextureFilter filter = TextureFilter::Linear;
    TextureWrap wrap = TextureWrap::Repeat;
    bool mipmaps = true;

    /// The GL name, uploading first if needed. Render-area use only.
    [[nodiscard]] virtual unsigned GpuName() const;

protected:
    void Resize(int width, int height);
    struct Gpu {
        unsigned name = 0;
        int height = 0;  // rows of the storage made on the GPU
        std::uint32_t generation = 0;
        std::uint32_t version = 0;
        int dirtyFrom = 0, dirtyTo = 0;  // the rows changed since the upload; empty when from >= to
    };
    mutable Gpu _gpu;

private:
    int _width;
    int _height;
    TextureFormat _format = TextureFormat::Rgba;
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
