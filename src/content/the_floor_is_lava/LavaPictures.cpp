/*
 * Paints the small preview picture of a lava map from flat shapes. MapThumbnail looks up the map's
 * palette, then paints back to front on one canvas: sky, landmarks, lava, figure. Later shapes
 * cover earlier ones, so the order of the calls decides what shows. Towers and trunks run down to
 * the bottom edge and rely on the lava to hide their feet.
 */
#include <cmath>

#include "content/the_floor_is_lava/LavaContent.h"
#include "content/world/Theme.h"
#include "sdk/ui/Drawing.h"

namespace content::lava {
namespace {

using engine::Color;
using engine::Vector2;
using Quoril::Drawing;

// The Thumbnail node in BuildCard has this same 266 x 186 size, so the picture fits the card
// without stretching; change the two together.
constexpr int kW = 266;
constexpr int kH = 186;

Color Hex(unsigned rgb) { return Color::FromHex(rgb); }
Color Darker(Color c, float k) { return Color::Lerp(c, Hex(0x1B2C5C), k); }

void Sky(Drawing& d, const Theme& theme) {
    constexpr int kBands = 10;
    for (int i = 0; i < kBands; ++i) {
        const float y = static_cast<float>(kH) * static_cast<float>(i) / kBands;
        // Band tops are 18.6 px apart, but kH / kBands is an integer division that gives 18. The
        // added 1 makes a band 19 high, so it overlaps the next by 0.4 instead of leaving a gap.
        // Dividing by kBands - 1 lets the last band reach the full horizon colour.
        d.RoundedRect({0, y}, {static_cast<float>(kW), y + kH / kBands + 1.0f}, 0,
                      Color::Lerp(theme.skyZenith, theme.skyHorizon, static_cast<float>(i) / (kBands - 1)));
    }
    d.Ellipse({60, 36}, {28, 10}, 0, Color{1, 1, 1, 0.8f});
    d.Ellipse({200, 28}, {22, 8}, 0, Color{1, 1, 1, 0.7f});
}

/// A chunky tower seen from the front: side shade, face, a lighter lip at the top.
void Tower(Drawing& d, float x, float width, float top, Color color) {
    // The shade goes first, 5 px right and down; the face then covers it except for a strip along
    // the right side.
    d.RoundedRect({x + 5, top + 5}, {x + width + 5, kH}, 5, Darker(color, 0.45f));
    d.RoundedRect({x, top}, {x + width, kH}, 5, color);
    d.RoundedRect({x + 3, top + 2}, {x + width - 3, top + 9}, 3, Color::Lerp(color, Hex(0xFFFFFF), 0.4f));
}

/// Steps up the side of a tower, to show the way above the lava.
void Stairs(Drawing& d, float x, float top, Color color) {
    for (int i = 0; i < 6; ++i) {
        const float y = top + 18.0f + static_cast<float>(i) * 12.0f;
        // The right end stays at x + 2 while the left end moves in 4 px a step, so the bars shrink
        // downwards from 20 px.
        d.RoundedRect({x - 18.0f + i * 4.0f, y}, {x + 2.0f, y + 7}, 2, color);
    }
}

void Avatar(Drawing& d, Vector2 feet, Color body) {
    d.RoundedRect(feet + Vector2(-6, -20), feet + Vector2(6, -3), 4, body);
    d.Circle(feet + Vector2(0, -27), 8, Hex(0xFFD7A8));
    d.Circle(feet + Vector2(-3, -28), 1.6f, Hex(0x1B2C5C));
    d.Circle(feet + Vector2(3, -28), 1.6f, Hex(0x1B2C5C));
}

/// The rising lava: glowing waves with bubbles.
void Lava(Drawing& d) {
    d.RoundedRect({0, 146}, {static_cast<float>(kW), static_cast<float>(kH)}, 0, Hex(0xE0440E));
    // Radius 16 is just over half the 31 px spacing, so neighbouring crests overlap into one wavy
    // edge. The lighter sheet from y 158 down then hides their lower parts.
    for (int i = 0; i < 9; ++i) d.Circle({14.0f + i * 31.0f, 148.0f + (i % 2) * 3.0f}, 16, Hex(0xFF7A1A));
    d.RoundedRect({0, 158}, {static_cast<float>(kW), static_cast<float>(kH)}, 0, Hex(0xFF9A2A));
    for (int i = 0; i < 7; ++i) d.Circle({24.0f + i * 37.0f, 170.0f + (i % 3) * 4.0f}, 3.5f, Hex(0xFFE9A0));
}

/// A few figures per map that say what it is, in the map's own colours.
void Landmarks(Drawing& d, const LavaMapEntry& entry, const Theme& theme) {
    const Color a = theme.path, b = theme.accent, c = theme.trim, g = theme.ground;
    if (entry.theme == "city") {
        Tower(d, 24, 50, 40, c);
        Tower(d, 92, 44, 74, b);
        Tower(d, 150, 58, 28, a);
        Tower(d, 220, 40, 64, g);
        for (int w = 0; w < 4; ++w) d.RoundedRect({160, 46.0f + w * 22}, {198, 56.0f + w * 22}, 2, Hex(0xCFF4FF));
    } else if (entry.theme == "castle") {
        Tower(d, 30, 46, 44, g);
        Tower(d, 190, 46, 44, g);
        Tower(d, 76, 114, 88, a);
        for (int m = 0; m < 3; ++m) d.RoundedRect({34.0f + m * 16, 34}, {44.0f + m * 16, 46}, 1, g);
        d.Polygon({{53, 12}, {66, 30}, {40, 30}}, b);
        d.Polygon({{213, 12}, {226, 30}, {200, 30}}, b);
    } else if (entry.theme == "ship") {
        // The hull reaches y 150, below the lava's top at 146, so the ship looks afloat once the
        // lava is painted.
        d.Polygon({{30, 110}, {236, 110}, {210, 150}, {54, 150}}, a);
        d.RoundedRect({126, 24}, {134, 112}, 2, c);
        d.Polygon({{136, 30}, {196, 70}, {136, 92}}, c);
        d.RoundedRect({116, 20}, {144, 30}, 3, b);
        Tower(d, 20, 36, 80, g);
    } else if (entry.theme == "forest") {
        for (float x : {40.0f, 130.0f, 214.0f}) {
            d.RoundedRect({x - 7, 60}, {x + 7, kH}, 4, c);
            d.Circle({x, 54}, 30, theme.foliage);
            d.Circle({x - 16, 68}, 20, Darker(theme.foliage, 0.15f));
        }
        d.RoundedRect({110, 88}, {152, 96}, 3, a);
    } else {  // the playground
        // MapThumbnail calls LavaTheme first, which throws for an unknown name, so only the
        // playground gets here. A sixth theme needs its own branch or it borrows this picture.
        Tower(d, 40, 48, 40, b);
        d.Polygon({{88, 44}, {150, 140}, {138, 146}, {88, 60}}, a);
        Tower(d, 178, 40, 70, c);
        d.RoundedRect({30, 30}, {98, 40}, 4, a);
    }
    Stairs(d, entry.theme == "castle" ? 80 : 40, entry.theme == "castle" ? 88 : 40, Hex(0xFFF1D0));
}

}  // namespace

engine::Sprite MapThumbnail(const LavaMapEntry& entry) {
    const Theme& theme = LavaTheme(entry.theme);
    Drawing d(kW, kH);
    Sky(d, theme);
    Landmarks(d, entry, theme);
    Lava(d);
    Avatar(d, {64, entry.theme == "castle" ? 42.0f : 40.0f}, Hex(0x3D9BFF));
    return d.ToSprite();
}

}  // namespace content::lava
