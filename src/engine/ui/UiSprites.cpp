#include "engine/ui/UiSprites.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>

#include "engine/core/Application.h"
#include "engine/render/Texture.h"
#include "engine/render/UiBatch.h"

namespace engine::UiSprites {

namespace {

enum class Shape { Rounded, Circle, Shadow };
using Key = std::tuple<Shape, int, int>;

struct Cache {
    std::map<Key, Sprite> sprites;
};

/// Distance from `p` to a rounded box centred at the origin with half-size `half` and corner
/// `radius`: negative inside.
float RoundedBoxDistance(float px, float py, float half, float radius) {
    const float qx = std::abs(px) - (half - radius);
    const float qy = std::abs(py) - (half - radius);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

/// A square white texture of `size` pixels whose alpha is `coverage(distance)` of each pixel's
/// centre from a rounded box `inset` pixels inside the edge.
template <class Coverage>
std::shared_ptr<Texture> Paint(int size, float inset, float radius, Coverage coverage) {
    auto texture = std::make_shared<Texture>(size, size);
    auto& px = texture->pixels();
    const float half = static_cast<float>(size) * 0.5f - inset;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float cx = static_cast<float>(x) + 0.5f - static_cast<float>(size) * 0.5f;
            const float cy = static_cast<float>(y) + 0.5f - static_cast<float>(size) * 0.5f;
            const float a = std::clamp(coverage(RoundedBoxDistance(cx, cy, half, radius)), 0.0f, 1.0f);
            const auto i = static_cast<std::size_t>((y * size + x) * 4);
            px[i] = px[i + 1] = px[i + 2] = 255;
            px[i + 3] = static_cast<std::uint8_t>(std::lround(a * 255.0f));
        }
    }
    // Clamped and unfiltered by mipmaps: a nine-slice samples right up to its cell edges.
    texture->wrap = TextureWrap::Clamp;
    texture->mipmaps = false;
    texture->filter = TextureFilter::Linear;
    texture->MarkDirty();
    return texture;
}

/// Whether every texel a nine-slice's middle cell samples is opaque white, the ring that bilinear
/// filtering reaches at the cell's edges included.
bool SolidMiddle(const Texture& texture, int border) {
    const int size = texture.width();
    if (size - 2 * border <= 0) return false;
    const auto& px = texture.pixels();
    for (int y = std::max(border - 1, 0); y < std::min(size - border + 1, size); ++y) {
        for (int x = std::max(border - 1, 0); x < std::min(size - border + 1, size); ++x) {
            const auto i = static_cast<std::size_t>((y * size + x) * 4);
            if (px[i] != 255 || px[i + 1] != 255 || px[i + 2] != 255 || px[i + 3] != 255) return false;
        }
    }
    return true;
}

/// One pixel of anti-aliasing either side of the edge.
float Edge(float distance) { return 0.5f - distance; }

Sprite Make(const Key& key) {
    const auto [shape, a, b] = key;
    std::shared_ptr<Texture> texture;
    float border = 0.0f;
    switch (shape) {
        case Shape::Rounded: {
            const int r = std::max(a, 1);
            // Corners plus a two-pixel middle band that the slice stretches.
            texture = Paint(2 * r + 2, 0.0f, static_cast<float>(r), Edge);
            border = static_cast<float>(r);
            break;
        }
        case Shape::Circle: {
            const int d = std::max(a, 2);
            texture = Paint(d, 0.0f, static_cast<float>(d) * 0.5f, Edge);
            border = static_cast<float>(d) * 0.5f - 1.0f;
            break;
        }
        case Shape::Shadow: {
            const int r = std::max(a, 0);
            const int soft = std::max(b, 1);
            const float s = static_cast<float>(soft);
            // Smoothstep from the shape's edge outwards: dense under the panel, gone at `softness`.
            texture = Paint(2 * (r + soft) + 2, s, static_cast<float>(r), [s](float d) {
                // Full a quarter of the way inside, nothing a pixel short of the texture's edge.
                const float t = std::clamp((s - 1.0f - d) / (s * 1.25f - 1.0f), 0.0f, 1.0f);
                return t * t * (3.0f - 2.0f * t);
            });
            border = static_cast<float>(r + soft);
            break;
        }
    }
    if (!texture) return {};  // a shape of no kind above: nothing to draw
    const auto size = static_cast<float>(texture->width());
    Sprite sprite;
    sprite.solidMiddle = SolidMiddle(*texture, static_cast<int>(border));
    sprite.size = {size, size};
    sprite.border = Vector4(border);
    sprite.texture = AppStore<UiBatch>().AddTexture(std::move(texture));
    return sprite;
}

Sprite Get(const Key& key) {
    auto& sprites = AppStore<Cache>().sprites;
    auto it = sprites.find(key);
    if (it == sprites.end()) it = sprites.emplace(key, Make(key)).first;
    return it->second;
}

}  // namespace

Sprite RoundedRect(int radius) { return Get({Shape::Rounded, radius, 0}); }
Sprite Circle(int diameter) { return Get({Shape::Circle, diameter, 0}); }
Sprite Shadow(int radius, int softness) { return Get({Shape::Shadow, radius, softness}); }

}  // namespace engine::UiSprites
