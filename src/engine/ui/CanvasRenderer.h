#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

// What the UI asks of whoever draws it. Coordinates are window pixels from the bottom left, y up;
// the clip rectangle is in the same space. The renderer batches consecutive calls that share a
// texture and clip, and must keep their order: later calls are drawn over earlier ones.

/// A texture of the renderer's; 0 is plain white.
using TextureId = std::uint32_t;

/// A picture on a texture, with the borders a nine-slice keeps unstretched.
struct Sprite {
    TextureId texture = 0;
    Rect uv{0, 0, 1, 1};
    Vector2 size{0.0f};    // pixels, for preserving aspect and slicing
    Vector4 border{0.0f};  // left, bottom, right, top, in pixels of the sprite
    /// The middle that a nine-slice stretches is opaque white, so it can be drawn untextured: the
    /// same pixels for none of a software rasteriser's texel fetches.
    bool solidMiddle = false;
    [[nodiscard]] bool empty() const { return size.x <= 0 || size.y <= 0; }
};

struct QuadCorner {
    Vector2 position{0.0f};
    Vector2 uv{0.0f};
};

/// Four corners counter-clockwise from the bottom left; a triangle repeats its last corner.
struct UiQuad {
    std::array<QuadCorner, 4> corners{};
    Color color;
    TextureId texture = 0;
    Rect clip;
};

struct PlacedGlyph {
    char32_t code = 0;
    Vector2 origin{0.0f};  // on the baseline, pixels
    Color color;
};

/// One run of text in one size and style; glyph colours come from rich text.
struct GlyphRun {
    std::vector<PlacedGlyph> glyphs;
    float fontSize = 32;  // pixels
    bool bold = true;
    Color outlineColor{0, 0, 0, 1};
    float outlineWidth = 0;  // pixels
    Rect clip;
};

class ICanvasRenderer {
public:
    virtual ~ICanvasRenderer() = default;
    /// A new picture starts: what was drawn before is dropped.
    virtual void Begin() {}
    virtual void DrawQuad(const UiQuad& quad) = 0;
    virtual void DrawGlyphs(const GlyphRun& run) = 0;
};

/// Measures text as the renderer's font will draw it.
class IFontMetrics {
public:
    virtual ~IFontMetrics() = default;
    [[nodiscard]] virtual float Advance(char32_t code, float fontSize, bool bold) const = 0;
    /// Distance between baselines.
    [[nodiscard]] virtual float LineHeight(float fontSize) const = 0;
    /// Height of the tallest glyph above the baseline.
    [[nodiscard]] virtual float Ascent(float fontSize) const = 0;
};

/// A stand-in until a real font is loaded (and for tests): every glyph is half its size wide.
class FixedFontMetrics final : public IFontMetrics {
public:
    [[nodiscard]] float Advance(char32_t code, float fontSize, bool bold) const override;
    [[nodiscard]] float LineHeight(float fontSize) const override { return fontSize * 1.2f; }
    [[nodiscard]] float Ascent(float fontSize) const override { return fontSize * 0.8f; }
};

}  // namespace engine
