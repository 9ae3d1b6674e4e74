#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "engine/math/Math.h"

namespace engine {

class Texture;

/// Where one layer of a glyph sits: `offset` from the pen on the baseline to the picture's
/// top-left corner (pixels, y down), its `size`, and its region of the atlas.
struct GlyphImage {
    Vector2 offset{0.0f};
    Vector2 size{0.0f};
    Rect uv;
};

/// One character: the filled shape and, drawn beneath it, the same shape grown by the outline.
struct Glyph {
    float advance = 0.0f;  // pixels the pen moves on
    GlyphImage fill;
    GlyphImage outline;
};

/// A typeface rasterised at one pixel size into a coverage atlas (white shapes, one byte a pixel), each
/// with an outlined copy, for crisp outlined text: draw `outline` in the outline colour, then
/// `fill` in the text colour. Glyphs are rasterised on first use.
class Font {
public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// Throws std::runtime_error naming the file when it cannot be read.
    /// Printable ASCII is rasterised at once unless `asciiUpFront` is false (a face of pictures,
    /// whose letters are never drawn).
    static std::shared_ptr<Font> Load(const std::filesystem::path& file, int pixelSize, float outlinePixels = 2.0f,
                                      bool asciiUpFront = true);
    /// A font file installed on the system (under /usr/share/fonts), found by its file name.
    [[nodiscard]] static std::filesystem::path Find(std::string_view fileName);

    [[nodiscard]] const Glyph& GetGlyph(char32_t codepoint);
    [[nodiscard]] float Kerning(char32_t left, char32_t right) const;

    [[nodiscard]] int pixelSize() const noexcept { return _pixelSize; }
    [[nodiscard]] float outlinePixels() const noexcept { return _outline; }
    [[nodiscard]] float ascender() const noexcept { return _ascender; }    // pixels above the baseline
    [[nodiscard]] float descender() const noexcept { return _descender; }  // pixels below, positive
    [[nodiscard]] float lineHeight() const noexcept { return _lineHeight; }
    /// Grows taller as glyphs are added (its width stays): a glyph's `uv` holds until the next
    /// glyph is rasterised, and coordinates taken before then scale by the old height over the new.
    [[nodiscard]] const std::shared_ptr<Texture>& atlas() const noexcept { return _atlas; }

    /// Decodes one code point from the front of `text`, advancing it; U+FFFD for a bad byte.
    static char32_t NextCodepoint(std::string_view& text);

private:
    struct Face;
    Font(std::unique_ptr<Face> face, int pixelSize, float outline, bool asciiUpFront);
    Glyph Rasterise(char32_t codepoint);
    GlyphImage Place(const void* bitmap, int left, int top);
    /// Makes the atlas at least `rows` tall, rescaling the glyphs already placed.
    void Grow(int rows);

    std::unique_ptr<Face> _face;
    std::shared_ptr<Texture> _atlas;
    std::unordered_map<char32_t, Glyph> _glyphs;
    int _pixelSize;
    float _outline;
    float _ascender = 0.0f, _descender = 0.0f, _lineHeight = 0.0f;
    int _penX = 1, _penY = 1, _rowHeight = 0;  // shelf packing into the atlas
};

}  // namespace engine
