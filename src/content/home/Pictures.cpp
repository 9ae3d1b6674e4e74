/*
 * Draws the home screen's pictures in code, from flat shapes laid over one another. TilePicture
 * picks a small scene by mini-game type; the scenes share helpers for sky, blocks, avatars and
 * flags. HomeBackdrop draws the large background at its first call and keeps it in an app-wide
 * store for later ones. Coordinates are pixels with y pointing down, so a later shape covers an
 * earlier one and a smaller y is higher up.
 */
#include "content/home/Pictures.h"

#include <cmath>
#include <functional>
#include <optional>

#include "engine/core/Application.h"
#include "sdk/ui/Drawing.h"

namespace content::home {
namespace {

using engine::Color;
using engine::Vector2;
using Game::MiniGameType;
using Quoril::Drawing;

// The scenes below place their shapes by fixed pixel positions for this size, so a change here
// means moving them too.
constexpr int kW = 288;
constexpr int kH = 176;

Color Hex(unsigned rgb) { return Color::FromHex(rgb); }

/// Sky in bands from `top` to `bottom`, with two soft clouds.
void Sky(Drawing& d, Color top, Color bottom) {
    // The shade runs over i / 10, so the first band is exactly `top` and the last exactly
    // `bottom`.
    constexpr int kBands = 11;
    for (int i = 0; i < kBands; ++i) {
        const float t = static_cast<float>(i) / (kBands - 1);
        const float y = static_cast<float>(kH) * i / kBands;
        // Each band reaches a little into the next, so no seam shows between them. The height is
        // an integer division that can lose just under one pixel, and the added 1 makes up for it;
        // here it is 176 / 11 = 16, plus 1.
        d.RoundedRect({0, y}, {static_cast<float>(kW), y + kH / kBands + 1.0f}, 0, Color::Lerp(top, bottom, t));
    }
    for (Vector2 c : {Vector2{60, 34}, Vector2{220, 52}}) {
        d.Ellipse(c, {30, 12}, 0, Color{1, 1, 1, 0.85f});
        d.Circle(c + Vector2(-10, -8), 13, Color{1, 1, 1, 0.85f});
        d.Circle(c + Vector2(10, -10), 11, Color{1, 1, 1, 0.85f});
    }
}

/// A chunky block seen from the front and a little above.
void Block(Drawing& d, Vector2 min, Vector2 max, Color color) {
    d.RoundedRect(min + Vector2(0, 6), max + Vector2(0, 6), 6, Color::Lerp(color, Hex(0x1B2C5C), 0.45f));
    d.RoundedRect(min, max, 6, color);
    d.RoundedRect(min + Vector2(4, 3), {max.x - 4, min.y + 9}, 4, Color::Lerp(color, Hex(0xFFFFFF), 0.35f));
}

/// A little avatar: body, head and eyes.
void Avatar(Drawing& d, Vector2 feet, float s, Color body) {
    d.Ellipse(feet + Vector2(0, 2), {14 * s, 4 * s}, 0, Color{0, 0, 0, 0.25f});
    d.RoundedRect(feet + Vector2(-9 * s, -30 * s), feet + Vector2(9 * s, -4 * s), 6 * s, body);
    d.Circle(feet + Vector2(0, -40 * s), 12 * s, Hex(0xFFD7A8));
    d.Circle(feet + Vector2(-4 * s, -42 * s), 2.2f * s, Hex(0x1B2C5C));
    d.Circle(feet + Vector2(4 * s, -42 * s), 2.2f * s, Hex(0x1B2C5C));
}

// `base` is the pole's foot; the pole rises 46 and the pennant flies to the right.
void Flag(Drawing& d, Vector2 base, Color color) {
    d.RoundedRect(base + Vector2(-2, -46), base, 1, Hex(0xEEEEEE));
    d.Polygon({base + Vector2(2, -46), base + Vector2(26, -38), base + Vector2(2, -30)}, color);
}

// Five steps rise to the right by 54 across and 18 up, from y = 150 to y = 78. The even ones, the
// first included, take `b`.
void Steps(Drawing& d, Color a, Color b) {
    for (int i = 0; i < 5; ++i) {
        const float x = 20.0f + i * 54.0f;
        const float y = 150.0f - i * 18.0f;
        Block(d, {x, y}, {x + 42, y + 16}, i % 2 ? a : b);
    }
}

// The scene shared by the obby tiles, which differ in colours and small extras. The flag's foot at
// (256, 78) stands on the last step; the avatar's feet at 114 are 18 above the second step, so it
// seems to hop.
void Obby(Drawing& d, Color skyTop, Color skyBottom, Color a, Color b, Color avatar) {
    Sky(d, skyTop, skyBottom);
    Steps(d, a, b);
    Avatar(d, {96, 114}, 1.0f, avatar);
    Flag(d, {256, 78}, Hex(0xFF5A5F));
}

void Lava(Drawing& d) {
    Sky(d, Hex(0xFF8A3D), Hex(0xFFD166));
    d.RoundedRect({0, 132}, {kW, kH}, 0, Hex(0xFF3B1F));
    // Half sunk along the lava's edge, with every other bubble 8 lower.
    for (int i = 0; i < 6; ++i) d.Circle({20.0f + i * 50.0f, 138.0f + (i % 2) * 8}, 9, Hex(0xFFB703));
    Block(d, {40, 100}, {120, 118}, Hex(0x8D99AE));
    Block(d, {170, 80}, {250, 98}, Hex(0x8D99AE));
    Avatar(d, {200, 80}, 1.0f, Hex(0x3D9BFF));
}

void Tower(Drawing& d) {
    Sky(d, Hex(0x5B3FD9), Hex(0xB49CFF));
    const Color floors[] = {Hex(0xFF5A5F), Hex(0xFFC93C), Hex(0x4CD964), Hex(0x3D9BFF), Hex(0xA66CFF)};
    // Each floor is 28 higher than the last, so the fifth has its upper edge at 150 - 112 = 38,
    // where the avatar's feet are set.
    for (int i = 0; i < 5; ++i) Block(d, {104, 150.0f - i * 28}, {184, 168.0f - i * 28}, floors[i]);
    Avatar(d, {144, 38}, 0.8f, Hex(0xFFFFFF));
}

void Blade(Drawing& d) {
    Sky(d, Hex(0x1B2C5C), Hex(0x3D5AB8));
    d.Ellipse({144, 150}, {130, 22}, 0, Hex(0x4CD964));
    d.Circle({144, 80}, 20, Hex(0xFF5A5F));
    d.Ring({144, 80}, 30, 25, Color{1, 0.6f, 0.4f, 0.7f});
    Avatar(d, {70, 150}, 0.9f, Hex(0xFFC93C));
    Avatar(d, {220, 150}, 0.9f, Hex(0xA66CFF));
    d.Polygon({{84, 108}, {112, 84}, {116, 88}, {88, 112}}, Hex(0xE0E6F0));
}

void Race(Drawing& d) {
    Sky(d, Hex(0x2A9DF4), Hex(0xA7E8FF));
    // The road narrows from the picture's full width at the foot to 48 pixels at y = 70, which
    // gives the depth.
    d.Polygon({{120, 70}, {168, 70}, {288, 176}, {0, 176}}, Hex(0x6B7A99));
    // The dashes grow towards the viewer: from 4 wide and 12 long for the first to 10 wide and 18
    // long for the fourth.
    for (int i = 0; i < 4; ++i)
        d.RoundedRect({142, 80.0f + i * 24}, {146.0f + i * 2, 92.0f + i * 26}, 1, Hex(0xFFFFFF));
    Avatar(d, {96, 160}, 1.1f, Hex(0xFF5A5F));
    Avatar(d, {190, 140}, 0.9f, Hex(0x4CD964));
    // Eight squares of 6 pixels span 120 to 168, the same width as the road's far end.
    for (int i = 0; i < 8; ++i)
        d.RoundedRect({120.0f + i * 6, 60}, {126.0f + i * 6, 66}, 0, i % 2 ? Hex(0x000000) : Hex(0xFFFFFF));
}

void Colors(Drawing& d) {
    Sky(d, Hex(0x00B4D8), Hex(0x90E0EF));
    const Color tiles[] = {Hex(0xFF5A5F), Hex(0xFFC93C), Hex(0x4CD964), Hex(0x3D9BFF), Hex(0xA66CFF), Hex(0xFF9F1C)};
    // Each row shifts the colours by two, so no tile has its own colour directly above or below
    // it. Rows are 26 apart, which holds a block's 18 pixels and its 6 of front side.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 6; ++c)
            Block(d, {12.0f + c * 45, 96.0f + r * 26}, {52.0f + c * 45, 114.0f + r * 26}, tiles[(r * 2 + c) % 6]);
    Avatar(d, {150, 100}, 0.9f, Hex(0xFFFFFF));
}

void Grow(Drawing& d) {
    Sky(d, Hex(0x43AA8B), Hex(0xB7F0D0));
    Block(d, {10, 140}, {278, 158}, Hex(0x90BE6D));
    // Both figures have the same colour and stand on the same line, so only the scale, 0.6 against
    // 1.5, tells them apart.
    Avatar(d, {80, 140}, 0.6f, Hex(0xFF9F1C));
    Avatar(d, {190, 140}, 1.5f, Hex(0xFF9F1C));
    d.Polygon({{118, 110}, {150, 100}, {150, 120}}, Hex(0xFFFFFF));
}

void Monsters(Drawing& d) {
    Sky(d, Hex(0x7B2CBF), Hex(0xE0AAFF));
    d.Circle({144, 110}, 48, Hex(0x4CD964));
    d.Circle({126, 98}, 12, Hex(0xFFFFFF));
    d.Circle({162, 98}, 12, Hex(0xFFFFFF));
    d.Circle({126, 100}, 5, Hex(0x1B2C5C));
    d.Circle({162, 100}, 5, Hex(0x1B2C5C));
    d.Polygon({{110, 70}, {120, 40}, {132, 66}}, Hex(0xFFC93C));
    d.Polygon({{156, 66}, {168, 40}, {178, 70}}, Hex(0xFFC93C));
}

}  // namespace

// Draws afresh on each call and keeps nothing. The switch has no default: a type without a case
// would come back as an undrawn canvas.
engine::Sprite TilePicture(MiniGameType type) {
    Drawing d(kW, kH);
    switch (type) {
        case MiniGameType::EasyObby:
            Obby(d, Hex(0x3A8DFF), Hex(0xA8E4FF), Hex(0x4CD964), Hex(0xFFC93C), Hex(0xFF5A5F));
            break;
        case MiniGameType::HorrorObby:
            Obby(d, Hex(0x0B0F2E), Hex(0x3A2E6B), Hex(0x6C5B9E), Hex(0x8E9AAF), Hex(0xE0E6F0));
            d.Circle({240, 40}, 18, Hex(0xFFF3C4));
            break;
        case MiniGameType::LavaObby:
            Obby(d, Hex(0x8B1E0E), Hex(0xFF7B39), Hex(0x3D3D3D), Hex(0x6B6B6B), Hex(0xFFC93C));
            break;
        case MiniGameType::NoelObby:
            Obby(d, Hex(0x5E8BD6), Hex(0xE3F2FF), Hex(0xFFFFFF), Hex(0xFF5A5F), Hex(0x4CD964));
            // The product's remainder scatters the flakes the same way every time: flake 3 lands
            // at x = 84, y = 20 + 111 % 90 = 41. They are drawn after the scene, so they fall in
            // front of it.
            for (int i = 0; i < 12; ++i) d.Circle({12.0f + i * 24, 20.0f + (i * 37) % 90}, 3, Hex(0xFFFFFF));
            break;
        case MiniGameType::NoJumpObby:
            Obby(d, Hex(0x2EC4B6), Hex(0xCBF3F0), Hex(0xFF9F1C), Hex(0x3D9BFF), Hex(0xA66CFF));
            break;
        case MiniGameType::GrowObby:
            Grow(d);
            break;
        case MiniGameType::TheFloorIsLava:
            Lava(d);
            break;
        case MiniGameType::TowerOfHell:
            Tower(d);
            break;
        case MiniGameType::BladeBall:
            Blade(d);
            break;
        case MiniGameType::ParkourRace:
            Race(d);
            break;
        case MiniGameType::ColorBlock:
            Colors(d);
            break;
        case MiniGameType::MonsterCollection:
            Monsters(d);
            break;
    }
    return d.ToSprite();
}

}  // namespace content::home

namespace content::home {
namespace {

/// The backdrop's picture, kept for the launch: each home screen built would otherwise leave one
/// more texture of almost a megabyte in the UI batch.
struct BackdropCache {
    // Empty until the first home screen asks for the backdrop.
    std::optional<engine::Sprite> sprite;
};

engine::Sprite DrawBackdrop() {
    using engine::Color;
    constexpr int w = 640, h = 360;
    Quoril::Drawing d(w, h);
    constexpr int kBands = 16;
    for (int i = 0; i < kBands; ++i) {
        const float t = static_cast<float>(i) / (kBands - 1);
        const float y = static_cast<float>(h) * i / kBands;
        // The same overlap as in Sky, and needed here: 360 / 16 is cut to 22 while the bands are
        // 22.5 apart, so without the extra pixel thin gaps would show.
        d.RoundedRect({0, y}, {w, y + h / kBands + 1.0f}, 0,
                      Color::Lerp(Color::FromHex(0x2A6FE0), Color::FromHex(0x8FE3FF), t));
    }
    // A faint, wider disc first, as the glow around the sun.
    d.Circle({540, 70}, 54, Color{1, 0.95f, 0.6f, 0.35f});
    d.Circle({540, 70}, 38, Color::FromHex(0xFFE27A));
    for (engine::Vector2 c : {engine::Vector2{110, 80}, engine::Vector2{330, 50}, engine::Vector2{470, 150}}) {
        d.Ellipse(c, {52, 16}, 0, Color{1, 1, 1, 0.9f});
        d.Circle(c + engine::Vector2(-18, -12), 20, Color{1, 1, 1, 0.9f});
        d.Circle(c + engine::Vector2(14, -16), 17, Color{1, 1, 1, 0.9f});
    }
    // Floating islands in the distance.
    for (engine::Vector2 c : {engine::Vector2{80, 200}, engine::Vector2{560, 230}}) {
        d.Polygon({c + engine::Vector2(-40, 0), c + engine::Vector2(40, 0), c + engine::Vector2(8, 34)},
                  Color::FromHex(0x9C6B3E));
        // The grass is slightly wider than the rock's flat upper edge, 42 against 40 to each side,
        // and is drawn after it to hide that edge.
        d.Ellipse(c, {42, 9}, 0, Color::FromHex(0x6BCB77));
        d.Circle(c + engine::Vector2(-10, -16), 12, Color::FromHex(0x3FA34D));
    }
    // The hills' centres lie below the lower edge at 360, so only their crowns show, at 270, 280
    // and 310. The lowest is drawn last and stands in front.
    d.Ellipse({150, 380}, {260, 110}, 0, Color::FromHex(0x6BCB77));
    d.Ellipse({500, 390}, {300, 110}, 0, Color::FromHex(0x4CAF50));
    d.Ellipse({320, 420}, {400, 110}, 0, Color::FromHex(0x8BD77E));
    return d.ToSprite();
}

}  // namespace

// Draws on the first call only; later calls return a copy of the stored sprite.
engine::Sprite HomeBackdrop() {
    auto& cache = engine::AppStore<BackdropCache>();
    if (!cache.sprite) cache.sprite = DrawBackdrop();
    return *cache.sprite;
}

}  // namespace content::home
