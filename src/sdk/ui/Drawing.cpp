/*
 * Rasterises shapes on the CPU into an RGBA byte buffer and turns the result into a sprite. Each
 * basic shape supplies a bounding box and an inside test to Cover, which measures how much of a
 * pixel is covered and passes that to Blend. Lettering is made of rectangles and the star of a
 * polygon, so they take the same path. Later shapes lie over earlier ones, and ToSprite comes
 * last.
 */
#include "sdk/ui/Drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "engine/core/Application.h"
#include "engine/render/Texture.h"
#include "engine/render/UiBatch.h"

namespace Quoril {
namespace {

// Samples per axis, so 16 per pixel, and edge coverage moves in steps of 1/16.
constexpr int kSamples = 4;

/// 5 x 7 cells per character, row by row, '#' lit.
struct Glyph {
    char c;
    std::array<const char*, 7> rows;
};
constexpr Glyph kGlyphs[] = {
    {'A', {" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'D', {"#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "}},
    {'E', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"}},
    {'F', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "}},
    {'G', {" ####", "#    ", "#    ", "# ###", "#   #", "#   #", " ### "}},
    {'I', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "#####"}},
    {'K', {"#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"}},
    {'L', {"#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"}},
    {'M', {"#   #", "## ##", "# # #", "#   #", "#   #", "#   #", "#   #"}},
    {'N', {"#   #", "##  #", "# # #", "#  ##", "#   #", "#   #", "#   #"}},
    {'O', {" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'R', {"#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"}},
    {'S', {" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "}},
    {'T', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'U', {"#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'7', {"#####", "    #", "   # ", "  #  ", "  #  ", "  #  ", "  #  "}},
};

// Gives null for a character without a glyph, such as a space or a lowercase letter; Lettering
// then leaves a gap.
const Glyph* Find(char c) {
    for (const Glyph& g : kGlyphs)
        if (g.c == c) return &g;
    return nullptr;
}

// Even-odd test: counts the edges crossed by a ray going right from `p`, and an odd count means
// inside. With no points the loop body never runs, so the wrapped value of `j` is never used.
bool InPolygon(const std::vector<engine::Vector2>& points, engine::Vector2 p) {
    bool inside = false;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const engine::Vector2 a = points[i], b = points[j];
        // The first condition must stay first: it rejects horizontal edges, for which the division
        // would be by zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

}  // namespace

Drawing::Drawing(int width, int height)
    : _width(width), _height(height), _rgba(static_cast<std::size_t>(width * height * 4), 0) {}

// Source-over blending with colour stored unmultiplied, hence the division by the resulting alpha.
// White at coverage 0.5 over opaque black gives 128 in each colour channel and alpha 255; over an
// empty pixel it stays 255 white with alpha 128. There is no bounds check here, so `x` and `y`
// must lie in the buffer, as Cover ensures.
void Drawing::Blend(int x, int y, engine::Color color, float coverage) {
    std::uint8_t* px = &_rgba[static_cast<std::size_t>((y * _width + x) * 4)];
    const float a = color.a * coverage;
    const float below = px[3] / 255.0f;
    const float out = a + below * (1.0f - a);
    // Both layers are fully transparent here, and going on would divide by zero.
    if (out <= 0.0f) return;
    const float src[3] = {color.r, color.g, color.b};
    for (int i = 0; i < 3; ++i) {
        const float mixed = (src[i] * a + px[i] / 255.0f * below * (1.0f - a)) / out;
        px[i] = static_cast<std::uint8_t>(std::lround(std::clamp(mixed, 0.0f, 1.0f) * 255.0f));
    }
    px[3] = static_cast<std::uint8_t>(std::lround(out * 255.0f));
}

template <class Inside>
void Drawing::Cover(engine::Vector2 min, engine::Vector2 max, engine::Color color, Inside inside) {
    // Clipping the box to the buffer lets shapes hang over its edges. A box that ends up inverted
    // draws nothing.
    const int x0 = std::max(0, static_cast<int>(std::floor(min.x))), x1 = std::min(_width - 1, static_cast<int>(max.x));
    const int y0 = std::max(0, static_cast<int>(std::floor(min.y))),
              y1 = std::min(_height - 1, static_cast<int>(max.y));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            int hits = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx)
                    hits += inside(engine::Vector2(x + (sx + 0.5f) / kSamples, y + (sy + 0.5f) / kSamples));
            if (hits > 0) Blend(x, y, color, static_cast<float>(hits) / (kSamples * kSamples));
        }
}

void Drawing::Circle(engine::Vector2 centre, float radius, engine::Color color) {
    Cover(centre - engine::Vector2(radius), centre + engine::Vector2(radius), color,
          [&](engine::Vector2 p) { return glm::length(p - centre) <= radius; });
}

void Drawing::Ring(engine::Vector2 centre, float outer, float inner, engine::Color color) {
    Cover(centre - engine::Vector2(outer), centre + engine::Vector2(outer), color, [&](engine::Vector2 p) {
        const float d = glm::length(p - centre);
        return d <= outer && d >= inner;
    });
}

void Drawing::Polygon(const std::vector<engine::Vector2>& points, engine::Color color) {
    // Starting inverted makes the first point set both bounds; with no points the box stays
    // inverted and Cover loops over nothing.
    engine::Vector2 min(1e9f), max(-1e9f);
    for (const auto& p : points) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    Cover(min, max, color, [&](engine::Vector2 p) { return InPolygon(points, p); });
}

void Drawing::RoundedRect(engine::Vector2 min, engine::Vector2 max, float radius, engine::Color color) {
    Cover(min, max, color, [&](engine::Vector2 p) {
        // `inner` is the closest point of the rectangle shrunk by the radius, so corners come out
        // round. A box 9 high with radius 4.5 shrinks to a line and gets half-circle ends; radius
        // 0 gives a plain rectangle. The radius must not exceed half the shorter side, or the
        // clamp's bounds cross.
        const engine::Vector2 inner = glm::clamp(p, min + engine::Vector2(radius), max - engine::Vector2(radius));
        return glm::length(p - inner) <= radius;
    });
}

void Drawing::Ellipse(engine::Vector2 centre, engine::Vector2 radii, float angle, engine::Color color) {
    const float c = std::cos(angle), s = std::sin(angle);
    // The larger radius on both axes gives a box that holds the ellipse at whatever angle.
    const float reach = std::max(radii.x, radii.y);
    Cover(centre - engine::Vector2(reach), centre + engine::Vector2(reach), color, [&](engine::Vector2 p) {
        const engine::Vector2 d = p - centre;
        // Turns the offset back by `angle`, so that the test can use the ellipse's own axes.
        const engine::Vector2 local(d.x * c + d.y * s, -d.x * s + d.y * c);
        return (local.x * local.x) / (radii.x * radii.x) + (local.y * local.y) / (radii.y * radii.y) <= 1.0f;
    });
}

void Drawing::Lettering(std::string_view text, engine::Vector2 centre, float scale, engine::Color color) {
    // A character takes five cells plus one of spacing, and the last spacing is taken off so the
    // text centres truly. Three characters at scale 9.5 are 3 * 57 - 9.5 = 161.5 wide.
    const float advance = 6.0f * scale;
    const float width = advance * static_cast<float>(text.size()) - scale;
    engine::Vector2 origin = centre - engine::Vector2(width / 2.0f, 3.5f * scale);
    for (const char c : text) {
        if (const Glyph* glyph = Find(c))
            for (int row = 0; row < 7; ++row)
                for (int col = 0; col < 5; ++col)
                    if (glyph->rows[row][col] == '#') {
                        const engine::Vector2 min = origin + engine::Vector2(col * scale, row * scale);
                        // Cells that only touched would leave seams: two half-covered edges in one
                        // pixel blend to 0.75, not 1.
                        RoundedRect(min - engine::Vector2(scale * 0.08f), min + engine::Vector2(scale * 1.08f), 0.0f,
                                    color);  // overlap: solid strokes
                    }
        origin.x += advance;
    }
}

// The buffer is left as it is, and each call registers another texture, so callers should keep the
// sprite.
engine::Sprite Drawing::ToSprite() const {
    auto texture = std::make_shared<engine::Texture>(_width, _height, _rgba);
    texture->wrap = engine::TextureWrap::Clamp;
    texture->mipmaps = false;
    engine::Sprite sprite;
    sprite.texture = engine::AppStore<engine::UiBatch>().AddTexture(std::move(texture));
    sprite.size = {static_cast<float>(_width), static_cast<float>(_height)};
    return sprite;
}

engine::Sprite Drawing::Star(bool on) {
    Drawing star(96, 96);
    std::vector<engine::Vector2> points;
    for (int i = 0; i < 10; ++i) {
        // Ten corners 36 degrees apart alternate between tips at radius 44 and notches at 19. The
        // first angle points straight up, which puts the top tip at (48, 6).
        const float angle = -glm::half_pi<float>() + static_cast<float>(i) * glm::pi<float>() / 5.0f;
        const float radius = i % 2 == 0 ? 44.0f : 19.0f;
        points.emplace_back(48.0f + radius * std::cos(angle), 50.0f + radius * std::sin(angle));
    }
    star.Polygon(points, on ? engine::Color{0.98f, 0.76f, 0.18f, 1} : engine::Color{0.72f, 0.74f, 0.80f, 1});
    return star.ToSprite();
}

}  // namespace Quoril
