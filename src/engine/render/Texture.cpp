/*
 * Keeps pixels on the CPU and mirrors them to a GL texture on demand. Edits raise a version and
 * widen a span of dirty rows; GpuName compares versions and sends nothing, those rows or the whole
 * picture. GL names are tied to a context generation, so a name from a generation that is no
 * longer live is forgotten rather than used or deleted. RenderTexture shares that record but has
 * no CPU pixels: its storage is made empty, together with a depth buffer and a framebuffer, for
 * drawing into.
 */
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/GpuContext.h"

namespace engine {

namespace {

constexpr GLenum kMaxAnisotropy = 0x84FE;  // GL_TEXTURE_MAX_ANISOTROPY_EXT, in every desktop and phone GPU

// Clamping comes first because converting an out-of-range float to a byte is undefined. The added
// half rounds to nearest: 0.5 becomes 127.5, then 128.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Acts on whatever is bound to GL_TEXTURE_2D, so the caller binds first. The mipmap filter is
// chosen under the same condition that makes GpuName generate the levels; asking for it without
// them would leave the texture incomplete.
void ApplySampling(const Texture& t) {
    GLint wrap = t.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    bool linear = t.filter == TextureFilter::Linear;
    GLint min = linear ? (t.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR) : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
    if (linear && t.mipmaps && !gpu::Software()) glTexParameterf(GL_TEXTURE_2D, kMaxAnisotropy, 8.0f);
}

}  // namespace

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba)
    : _width(width), _height(height), _pixels(std::move(rgba)) {
    // Missing bytes are filled with 255, so no data at all gives opaque white, and surplus bytes
    // are cut. A 2x2 picture always ends up with 16 bytes.
    _pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 255);
}

Texture::Texture(int width, int height, TextureFormat format)
    : _width(width),
      _height(height),
      _format(format),
      _pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                  static_cast<std::size_t>(bytesPerPixel()),
              format == TextureFormat::Rgba ? 255 : 0) {}

Texture::~Texture() {
    if (_gpu.name != 0 && gpu::IsLive(_gpu.generation)) glDeleteTextures(1, &_gpu.name);
}

std::shared_ptr<Texture> Texture::Solid(Color color) {
    return std::make_shared<Texture>(
        1, 1, std::vector<std::uint8_t>{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)});
}

// Drops the CPU pixels and does not touch the version, which suits a picture whose contents live
// only on the GPU.
void Texture::Resize(int width, int height) {
    _width = width;
    _height = height;
    _pixels.clear();
}

void Texture::SetHeight(int height) {
    if (height == _height) return;
    // Rows lie one after another without padding, so growing at the end leaves the old ones in
    // place. A coverage picture 4 wide going from 2 rows to 3 grows from 8 bytes to 12, the last
    // four being 0.
    _pixels.resize(
        static_cast<std::size_t>(_width) * static_cast<std::size_t>(height) * static_cast<std::size_t>(bytesPerPixel()),
        _format == TextureFormat::Rgba ? 255 : 0);
    _height = height;
    MarkDirty();
}

void Texture::MarkRowsDirty(int first, int count) noexcept {
    const int from = std::clamp(first, 0, _height);
    const int to = std::clamp(first + count, from, _height);
    if (from == to) return;
    // One span covers all changes, including untouched rows between them: rows [2, 4) and then
    // [10, 12) become [2, 12). An empty span takes the new start as it is, since its stored 0
    // would otherwise win the minimum.
    _gpu.dirtyFrom = _gpu.dirtyFrom < _gpu.dirtyTo ? std::min(_gpu.dirtyFrom, from) : from;
    _gpu.dirtyTo = std::max(_gpu.dirtyTo, to);
    ++_version;
}

unsigned Texture::GpuName() const {
    if (!gpu::IsLive(_gpu.generation)) _gpu = Gpu{};
    if (_gpu.name != 0 && _gpu.version == _version) return _gpu.name;
    const bool allocated = _gpu.name != 0;
    if (_gpu.name == 0) glGenTextures(1, &_gpu.name);
    glBindTexture(GL_TEXTURE_2D, _gpu.name);
    // Rows are tightly packed. With GL's default alignment of 4, a coverage picture whose width is
    // not a multiple of 4 would be read skewed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Sending rows alone needs storage of the same height, so a picture resized by SetHeight takes
    // the full path below. Mipmapped pictures do too, because their smaller levels must be rebuilt
    // from the new contents.
    if (allocated && _gpu.height == _height && _gpu.dirtyFrom < _gpu.dirtyTo &&
        !(mipmaps && filter == TextureFilter::Linear)) {
        const bool coverage = _format == TextureFormat::Coverage;
        const auto offset = static_cast<std::size_t>(_gpu.dirtyFrom) * static_cast<std::size_t>(_width) *
                            static_cast<std::size_t>(bytesPerPixel());
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, _gpu.dirtyFrom, _width, _gpu.dirtyTo - _gpu.dirtyFrom,
                        coverage ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, _pixels.data() + offset);
        _gpu.dirtyFrom = _gpu.dirtyTo = 0;
        _gpu.version = _version;
        return _gpu.name;
    }
    _gpu.dirtyFrom = _gpu.dirtyTo = 0;
    if (_format == TextureFormat::Coverage) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, _width, _height, 0, GL_RED, GL_UNSIGNED_BYTE, _pixels.data());
        // Sampled as white shapes, the byte as alpha, so shaders treat it like any RGBA picture.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE, _pixels.data());
    }
    if (mipmaps && filter == TextureFilter::Linear) glGenerateMipmap(GL_TEXTURE_2D);
    ApplySampling(*this);
    _gpu.height = _height;
    _gpu.generation = gpu::Generation();
    _gpu.version = _version;
    return _gpu.name;
}

RenderTexture::RenderTexture(int width, int height) : Texture(1, 1) {
    // The base is built at 1x1 and then resized, so no full-size CPU buffer is ever allocated.
    // Mipmaps are off because Create makes level 0 only.
    Resize(width, height);
    mipmaps = false;
    wrap = TextureWrap::Clamp;
}

// Frees only the framebuffer and depth buffer; the base destructor runs next and deletes the
// colour texture.
RenderTexture::~RenderTexture() {
    if (!gpu::IsLive(_gpu.generation)) return;
    if (_framebuffer != 0) glDeleteFramebuffers(1, &_framebuffer);
    if (_depth != 0) glDeleteRenderbuffers(1, &_depth);
}

void RenderTexture::Create() const {
    // Overwrites the old names without deleting them, as both callers come here only when their
    // generation is not live.
    _gpu = Gpu{};
    glGenTextures(1, &_gpu.name);
    glBindTexture(GL_TEXTURE_2D, _gpu.name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width(), height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    ApplySampling(*this);
    glGenRenderbuffers(1, &_depth);
    glBindRenderbuffer(GL_RENDERBUFFER, _depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width(), height());
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _gpu.name, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
    _gpu.generation = gpu::Generation();
}

// Ignores the version: there are no CPU pixels to send, so MarkDirty never causes an upload here.
unsigned RenderTexture::GpuName() const {
    if (!gpu::IsLive(_gpu.generation)) Create();
    return _gpu.name;
}

unsigned RenderTexture::GpuFramebuffer() const {
    if (!gpu::IsLive(_gpu.generation)) Create();
    return _framebuffer;
}

}  // namespace engine
