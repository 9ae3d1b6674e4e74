/*
 * Turns outline glyphs into coverage pixels with FreeType and packs them on demand into one
 * texture. Load opens and sizes the face, then the constructor creates the atlas. A lookup that
 * misses runs Rasterise, which sends the fill and then the outline through Place; Place may call
 * Grow, which rescales the uvs of glyphs already cached. Even a plain GetGlyph can therefore
 * change the pen, the atlas and the glyph map together.
 */
#include "engine/render/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

constexpr int kPadding = 1;  // between atlas entries, so linear filtering never bleeds

// Width of the atlas and the cap on its height: 48 gives 1024, 49 gives 2048.
int AtlasSizeFor(int pixelSize) { return pixelSize > 48 ? 2048 : 1024; }
/// The atlas starts this many rows tall and doubles as glyphs fill it, up to square: most sizes use
/// a fraction of the square, and the rows never reached cost memory on the CPU and the GPU alike.
/// Heights stay powers of two so that every glyph's texture coordinates are exact.
constexpr int kFirstRows = 64;

// FreeType measures in 26.6 fixed point, 64 units to a pixel: 96 becomes 1.5.
float FromFixed(FT_Pos v) { return static_cast<float>(v) / 64.0f; }

}  // namespace

struct Font::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    ~Face() {
        // Stroker and face belong to the library, so it goes last. The null checks let a Face that
        // Load abandoned halfway release just what it had opened.
        if (stroker != nullptr) FT_Stroker_Done(stroker);
        if (face != nullptr) FT_Done_Face(face);
        if (library != nullptr) FT_Done_FreeType(library);
    }
};

Font::Font(std::unique_ptr<Face> face, int pixelSize, float outline, bool asciiUpFront)
    : _face(std::move(face)), _pixelSize(pixelSize), _outline(outline) {
    int size = AtlasSizeFor(pixelSize);
    _atlas = std::make_shared<Texture>(size, kFirstRows, TextureFormat::Coverage);
    _atlas->mipmaps = false;  // text is drawn near its rasterised size; mipmaps would blur it
    _atlas->wrap = TextureWrap::Clamp;
    const FT_Size_Metrics& m = _face->face->size->metrics;
    _ascender = FromFixed(m.ascender);
    _descender = -FromFixed(m.descender);
    _lineHeight = FromFixed(m.height);
    if (asciiUpFront)
        for (char32_t c = 32; c < 127; ++c) (void)GetGlyph(c);
}

Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::filesystem::path& file, int pixelSize, float outlinePixels,
                                 bool asciiUpFront) {
    auto face = std::make_unique<Face>();
    if (FT_Init_FreeType(&face->library) != 0) throw std::runtime_error("cannot start the font rasteriser");
    if (FT_New_Face(face->library, file.c_str(), 0, &face->face) != 0)
        throw std::runtime_error("cannot read the font " + file.string());
    // Width 0 means the same as the height. This must precede the constructor, which reads the
    // scaled metrics.
    FT_Set_Pixel_Sizes(face->face, 0, static_cast<FT_UInt>(pixelSize));
    FT_Stroker_New(face->library, &face->stroker);
    FT_Stroker_Set(face->stroker, static_cast<FT_Fixed>(outlinePixels * 64.0f), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    return std::shared_ptr<Font>(new Font(std::move(face), pixelSize, outlinePixels, asciiUpFront));
}

std::filesystem::path Font::Find(std::string_view fileName) {
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator("/usr/share/fonts", error)) {
        if (entry.path().filename() == fileName) return entry.path();
    }
    throw std::runtime_error("no installed font named " + std::string(fileName));
}

const Glyph& Font::GetGlyph(char32_t codepoint) {
    auto it = _glyphs.find(codepoint);
    if (it != _glyphs.end()) return it->second;
    // Rasterise finishes before the emplace, so a Grow inside it rescales only the older entries.
    // A glyph that failed to load is cached too and not tried again. Map references survive
    // rehashing, though a later Grow alters the uv behind them.
    return _glyphs.emplace(codepoint, Rasterise(codepoint)).first->second;
}

Glyph Font::Rasterise(char32_t codepoint) {
    FT_Face face = _face->face;
    Glyph glyph;
    FT_UInt index = FT_Get_Char_Index(face, codepoint);
    if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) != 0) return glyph;
    glyph.advance = FromFixed(face->glyph->advance.x);
    FT_Glyph shape = nullptr;
    if (FT_Get_Glyph(face->glyph, &shape) != 0) return glyph;
    FT_Glyph border = shape;
    // Stroking replaces the copy with its outside border and leaves the original for the fill;
    // with no outline width the second layer is a plain copy.
    if (FT_Glyph_Copy(shape, &border) == 0 && _outline > 0.0f) FT_Glyph_StrokeBorder(&border, _face->stroker, 0, 1);
    for (auto [image, out] : {std::pair{&shape, &glyph.fill}, std::pair{&border, &glyph.outline}}) {
        // The final 1 frees the glyph passed in and stores the bitmap glyph in its place, so the
        // pointers released below are the current ones.
        if (FT_Glyph_To_Bitmap(image, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
            auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(*image);
            *out = Place(&bitmap->bitmap, bitmap->left, bitmap->top);
        }
    }
    FT_Done_Glyph(shape);
    if (border != shape) FT_Done_Glyph(border);
    // Placed in atlas pixels; made relative only now, when the atlas has grown for both layers.
    const Vector2 scale = {1.0f / static_cast<float>(_atlas->width()), 1.0f / static_cast<float>(_atlas->height())};
    for (GlyphImage* image : {&glyph.fill, &glyph.outline})
        image->uv = {image->uv.x * scale.x, image->uv.y * scale.y, image->uv.width * scale.x,
                     image->uv.height * scale.y};
    return glyph;
}

GlyphImage Font::Place(const void* source, int left, int top) {
    const auto& bitmap = *static_cast<const FT_Bitmap*>(source);
    int w = static_cast<int>(bitmap.width);
    int h = static_cast<int>(bitmap.rows);
    GlyphImage image{
        {static_cast<float>(left), static_cast<float>(-top)}, {static_cast<float>(w), static_cast<float>(h)}, {}};
    // A blank such as a space takes no atlas room, yet its advance still counts.
    if (w == 0 || h == 0) return image;
    int size = _atlas->width();
    // Glyphs fill a shelf from left to right, and the next shelf starts below the tallest of them.
    // At width 1024 with the pen at 1000, a glyph 30 wide needs 1031 and wraps.
    if (_penX + w + kPadding > size) {
        _penX = kPadding;
        _penY += _rowHeight + kPadding;
        _rowHeight = 0;
    }
    if (_penY + h + kPadding > size) {
        Log::Warning("font atlas of {} px is full; a glyph is left out", _pixelSize);
        return image;
    }
    // The check above capped the rows at the width, so the doubling never passes a square.
    if (_penY + h + kPadding > _atlas->height()) Grow(_penY + h + kPadding);
    std::vector<std::uint8_t>& pixels = _atlas->pixels();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::size_t at = static_cast<std::size_t>(_penY + y) * static_cast<std::size_t>(size) +
                             static_cast<std::size_t>(_penX + x);
            pixels[at] = bitmap.buffer[y * bitmap.pitch + x];
        }
    }
    image.uv = {static_cast<float>(_penX), static_cast<float>(_penY), static_cast<float>(w), static_cast<float>(h)};
    _penX += w + kPadding;
    _rowHeight = std::max(_rowHeight, h);
    _atlas->MarkRowsDirty(_penY, h);
    return image;
}

void Font::Grow(int rows) {
    int height = _atlas->height();
    while (height < rows) height *= 2;
    // Taken before SetHeight changes the height. Going from 64 to 256 rows gives 0.25, so a uv.y
    // of 0.5 becomes 0.125 and still names row 32.
    const float shrink = static_cast<float>(_atlas->height()) / static_cast<float>(height);
    for (auto& [code, glyph] : _glyphs) {
        for (GlyphImage* image : {&glyph.fill, &glyph.outline}) {
            image->uv.y *= shrink;
            image->uv.height *= shrink;
        }
    }
    _atlas->SetHeight(height);
}

float Font::Kerning(char32_t left, char32_t right) const {
    FT_Face face = _face->face;
    if (!FT_HAS_KERNING(face)) return 0.0f;
    FT_Vector delta{};
    FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_DEFAULT, &delta);
    return FromFixed(delta.x);
}

// Needs at least one byte in `text` and removes at least one on each call, so a loop that runs
// until it is empty ends.
char32_t Font::NextCodepoint(std::string_view& text) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(0);
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xE  ? 3
                         : (lead >> 3) == 0x1E ? 4
                                               : 0;
    if (length == 0 || length > text.size()) {
        text.remove_prefix(1);
        return U'\uFFFD';
    }
    // The mask strips the length bits from the lead. For the bytes 0xC3 0xA9, 0xC3 & 0x1F leaves
    // 3, and (3 << 6) | 0x29 gives 0xE9.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        // Only the bytes before the offending one are dropped, so it is decoded afresh as a
        // possible lead.
        if ((byte(i) & 0xC0) != 0x80) {
            text.remove_prefix(i);
            return U'\uFFFD';
        }
        c = (c << 6) | (byte(i) & 0x3F);
    }
    text.remove_prefix(length);
    return c;
}

}  // namespace engine
