/*
 * Turns code points of an icon font into sprites that images can draw like any other picture.
 * `IconSprite` answers from a cache; on a miss it loads the font if needed and has `Bake` compose
 * the glyph's two atlas layers, read through `Coverage`, into a texture of its own. That texture
 * is registered with the UI batch, and the sprite is kept for later calls.
 */
#include "content/ui/Icons.h"

#include <algorithm>
#include <map>
#include <memory>

#include "engine/core/Application.h"
#include "engine/render/Font.h"
#include "engine/render/Texture.h"
#include "engine/render/UiBatch.h"

namespace content::ui {
namespace {

constexpr int kIconPixels = 112;
constexpr float kOutlinePixels = 7.0f;
constexpr std::uint8_t kInk[3] = {0x1B, 0x2C, 0x5C};

// One per application, through `AppStore`. Keeping the font means that a new code point costs a
// bake but not another load.
struct IconCache {
    std::shared_ptr<engine::Font> font;
    std::map<char32_t, engine::Sprite> sprites;
};

/// Coverage of one layer of the glyph at picture pixel (x, y), 0 outside it.
float Coverage(const engine::Texture& atlas, const engine::GlyphImage& layer, engine::Vector2 origin, int x, int y) {
    // `uv` is a fraction of the atlas: 0.25 of a 1024 wide atlas is column 256. With an origin of
    // 7, picture column 10 reads the layer's column 3.
    const int ax = static_cast<int>(layer.uv.x * atlas.width()) + (x - static_cast<int>(origin.x));
    const int ay = static_cast<int>(layer.uv.y * atlas.height()) + (y - static_cast<int>(origin.y));
    const int x0 = static_cast<int>(layer.uv.x * atlas.width());
    const int y0 = static_cast<int>(layer.uv.y * atlas.height());
    // Outside the layer's rectangle the atlas can hold other glyphs, which must not leak into the
    // picture.
    if (ax < x0 || ay < y0 || ax >= x0 + static_cast<int>(layer.size.x) || ay >= y0 + static_cast<int>(layer.size.y))
        return 0.0f;
    const auto& pixels = atlas.pixels();
    // Coverage is the last byte of a pixel: byte 0 with one channel, the alpha byte with four.
    return pixels[(static_cast<std::size_t>(ay) * atlas.width() + ax) * atlas.bytesPerPixel() +
                  (atlas.bytesPerPixel() - 1)] /
           255.0f;
}

/// Copies the glyph out of the font's atlas into a picture of its own, outline under fill, so
/// that an image can stretch and tint it like any sprite.
engine::Sprite Bake(engine::Font& font, char32_t codepoint) {
    const engine::Glyph glyph = font.GetGlyph(codepoint);
    const engine::Texture& atlas = *font.atlas();
    const engine::GlyphImage& outer = glyph.outline;
    // A glyph with no area still yields a valid picture, one transparent pixel.
    const int w = std::max(1, static_cast<int>(outer.size.x));
    const int h = std::max(1, static_cast<int>(outer.size.y));
    // The fill sits inside the outline by the difference of their offsets.
    const engine::Vector2 fillAt = glyph.fill.offset - outer.offset;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4, 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float o = Coverage(atlas, outer, {0, 0}, x, y);
            const float f = Coverage(atlas, glyph.fill, fillAt, x, y);
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
            // Blends from ink to white by the fill's coverage: red at half coverage is 27 + 228 *
            // 0.5 = 141.
            for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>(kInk[c] + (255 - kInk[c]) * f);
            // The larger of the two, so the fill's soft edge does not cut a see-through seam into
            // the outline beneath: outline 1 and fill 0.5 stay opaque.
            p[3] = static_cast<std::uint8_t>(255.0f * std::max(o, f));
        }
    }
    auto texture = std::make_shared<engine::Texture>(w, h, std::move(rgba));
    texture->wrap = engine::TextureWrap::Clamp;
    texture->mipmaps = false;
    engine::Sprite sprite;
    sprite.texture = engine::AppStore<engine::UiBatch>().AddTexture(std::move(texture));
    sprite.size = {static_cast<float>(w), static_cast<float>(h)};
    return sprite;
}

}  // namespace

engine::Sprite IconSprite(char32_t codepoint) {
    IconCache& cache = engine::AppStore<IconCache>();
    if (auto found = cache.sprites.find(codepoint); found != cache.sprites.end()) return found->second;
    if (!cache.font)
        cache.font = engine::Font::Load(engine::Font::Find("MaterialIcons-Regular.ttf"), kIconPixels, kOutlinePixels,
                                        /*asciiUpFront=*/false);
    // The right side is evaluated first, so a bake that throws leaves no empty entry in the cache.
    return cache.sprites[codepoint] = Bake(*cache.font, codepoint);
}

}  // namespace content::ui
