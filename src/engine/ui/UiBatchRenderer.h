#pragma once

#include <array>
#include <memory>
#include <unordered_map>

#include "engine/ui/CanvasRenderer.h"

namespace engine {

class Font;
struct Glyph;
class UiBatch;

/// Draws the UI through the renderer's batch, with real fonts. Keeps a regular and a bold face,
/// each rasterised at a few sizes, and draws text from the nearest size at or above the one asked
/// for, so type stays crisp at any canvas scale.
class UiBatchRenderer final : public ICanvasRenderer, public IFontMetrics {
public:
    UiBatchRenderer();
    ~UiBatchRenderer() override;

    /// Starts a picture: the batch is refilled from scratch.
    void Begin() override;

    void DrawQuad(const UiQuad& quad) override;
    void DrawGlyphs(const GlyphRun& run) override;

    [[nodiscard]] float Advance(char32_t code, float fontSize, bool bold) const override;
    [[nodiscard]] float LineHeight(float fontSize) const override;
    [[nodiscard]] float Ascent(float fontSize) const override;

private:
    static constexpr std::array<int, 6> kSizes{16, 24, 36, 54, 80, 120};
    struct Face {
        std::array<std::shared_ptr<Font>, kSizes.size()> sizes;
        std::array<std::uint32_t, kSizes.size()> textures{};
        std::array<int, kSizes.size()> atlasHeights{};  // as the batch's glyphs were placed
    };
    /// The face and index of the size that draws `fontSize`, and the scale from it.
    std::pair<std::size_t, float> Pick(float fontSize) const;
    Font& FontAt(bool bold, std::size_t index) const;
    /// The glyph, rasterised if new; when that grew the atlas, what the batch holds follows it.
    const Glyph& GlyphAt(bool bold, std::size_t index, char32_t code) const;

    UiBatch& _batch;
    mutable std::array<Face, 2> _faces;
};

}  // namespace engine
