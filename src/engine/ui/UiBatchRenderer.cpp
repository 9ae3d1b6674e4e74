/*
 * Turns UI quads and glyph runs into triangles and rectangles in the application's UiBatch,
 * flipping y on the way. Text goes through Pick, which chooses a stored size and a scale, then
 * FontAt, which loads that size and registers its atlas on first use, then GlyphAt, which keeps
 * the batch in step when an atlas grows. Measuring takes the same path as drawing, so it too can
 * load a font or rescale the batch, although its methods are const.
 */
#include "engine/ui/UiBatchRenderer.h"

#include "engine/core/Application.h"
#include "engine/render/Font.h"
#include "engine/render/Texture.h"
#include "engine/render/UiBatch.h"

namespace engine {
namespace {

// The UI's bold face and its regular one; both are Debian font packages.
constexpr const char* kFaceFiles[2] = {"Quicksand-Bold.ttf", "LeagueSpartan-Bold.otf"};

/// The UI measures from the bottom left with y up; the batch from the top left with y down.
Vector2 Flip(Vector2 p, float height) { return {p.x, height - p.y}; }

// The clip's top edge becomes its y: in a window 1080 high, y 100 with height 200 has yMax 300 and
// flips to y 780.
Rect FlipClip(const Rect& clip, float height) { return {clip.x, height - clip.yMax(), clip.width, clip.height}; }

}  // namespace

UiBatchRenderer::UiBatchRenderer() : _batch(AppStore<UiBatch>()) {}

UiBatchRenderer::~UiBatchRenderer() {
    // An id of 0 marks a size that was never loaded and so has no texture to remove.
    for (Face& face : _faces)
        for (std::uint32_t id : face.textures)
            if (id != 0) _batch.RemoveTexture(id);
}

void UiBatchRenderer::Begin() { _batch.Clear(); }

std::pair<std::size_t, float> UiBatchRenderer::Pick(float fontSize) const {
    // Stops at the last size even if that is too small: 30 gives size 36 at scale 0.83, while 150
    // gives size 120 at scale 1.25.
    std::size_t i = 0;
    while (i + 1 < kSizes.size() && static_cast<float>(kSizes[i]) < fontSize) ++i;
    return {i, fontSize / static_cast<float>(kSizes[i])};
}

Font& UiBatchRenderer::FontAt(bool bold, std::size_t index) const {
    Face& face = _faces[bold ? 1 : 0];
    if (!face.sizes[index]) {
        const int size = kSizes[index];
        // The last argument is a twelfth of the size but at least 2: size 16 gives 2, size 36
        // gives 3.
        face.sizes[index] = Font::Load(Font::Find(kFaceFiles[bold ? 1 : 0]), size, std::max(2.0f, size / 12.0f));
        face.textures[index] = _batch.AddTexture(face.sizes[index]->atlas());
        face.atlasHeights[index] = face.sizes[index]->atlas()->height();
    }
    return *face.sizes[index];
}

const Glyph& UiBatchRenderer::GlyphAt(bool bold, std::size_t index, char32_t code) const {
    const Glyph& glyph = FontAt(bold, index).GetGlyph(code);
    Face& face = _faces[bold ? 1 : 0];
    const int height = face.sizes[index]->atlas()->height();
    // The new glyph made the atlas taller, so v values already in the batch must shrink: growing
    // from 512 to 1024 scales them by 0.5. Without this, text placed earlier in the picture would
    // sample the wrong rows.
    if (height != face.atlasHeights[index]) {
        _batch.ScaleV(face.textures[index], static_cast<float>(face.atlasHeights[index]) / static_cast<float>(height));
        face.atlasHeights[index] = height;
    }
    return glyph;
}

void UiBatchRenderer::DrawQuad(const UiQuad& quad) {
    const float height = _batch.screenSize().y;
    const Rect clip = FlipClip(quad.clip, height);
    std::array<UiVertex, 6> triangles;
    constexpr std::array<int, 6> kOrder{0, 1, 2, 0, 2, 3};
    for (std::size_t i = 0; i < kOrder.size(); ++i) {
        const auto& corner = quad.corners[static_cast<std::size_t>(kOrder[i])];
        triangles[i] = {Flip(corner.position, height), {corner.uv.x, 1.0f - corner.uv.y}, quad.color};
    }
    _batch.AddTriangles(triangles, quad.texture, &clip);
}

void UiBatchRenderer::DrawGlyphs(const GlyphRun& run) {
    const auto picked = Pick(run.fontSize);
    const std::size_t index = picked.first;
    const float scale = picked.second;
    (void)FontAt(run.bold, index);  // loads the size and its texture on first use
    // Read after FontAt, which fills this slot; before the first load it is still 0.
    const std::uint32_t texture = _faces[run.bold ? 1 : 0].textures[index];
    const float height = _batch.screenSize().y;
    const Rect clip = FlipClip(run.clip, height);
    auto place = [&](const PlacedGlyph& g, const GlyphImage& image, const Color& color) {
        if (image.size.x <= 0 || image.size.y <= 0) return;
        // The pen is flipped before the offset is added, so offsets count downwards from it.
        const Vector2 pen = Flip(g.origin, height);
        const Rect rect{pen.x + image.offset.x * scale, pen.y + image.offset.y * scale, image.size.x * scale,
                        image.size.y * scale};
        _batch.AddQuad(rect, image.uv, color, texture, &clip);
    };
    // Every outline first, so no outline covers a neighbour's fill.
    if (run.outlineWidth > 0) {
        for (const PlacedGlyph& g : run.glyphs) {
            // The outline fades with its glyph: alpha 0.8 on a glyph at 0.5 draws at 0.4.
            const Color outline = run.outlineColor.WithAlpha(run.outlineColor.a * g.color.a);
            place(g, GlyphAt(run.bold, index, g.code).outline, outline);
        }
    }
    for (const PlacedGlyph& g : run.glyphs) place(g, GlyphAt(run.bold, index, g.code).fill, g.color);
}

float UiBatchRenderer::Advance(char32_t code, float fontSize, bool bold) const {
    const auto [index, scale] = Pick(fontSize);
    return GlyphAt(bold, index, code).advance * scale;
}

float UiBatchRenderer::LineHeight(float fontSize) const {
    const auto [index, scale] = Pick(fontSize);
    return FontAt(true, index).lineHeight() * scale;
}

float UiBatchRenderer::Ascent(float fontSize) const {
    const auto [index, scale] = Pick(fontSize);
    return FontAt(true, index).ascender() * scale;
}

}  // namespace engine
