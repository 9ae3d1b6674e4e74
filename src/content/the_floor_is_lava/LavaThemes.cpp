/*
 * Holds the five palettes of the lava maps and finds one by name. LavaTheme walks a table that is
 * built once, on first use, and hands out a reference into it. The scene asks for a fixed name and
 * the thumbnails for the one in the map's catalogue entry, so a palette's name is a key that must
 * match the data exactly.
 */
#include <array>
#include <stdexcept>
#include <string>

#include "content/the_floor_is_lava/LavaContent.h"
#include "content/world/Theme.h"

namespace content::lava {
namespace {

using engine::Color;

// Each map's own small palette: the stage files name slots, these give them colour.
const std::array<Theme, 5>& Themes() {
    // Kept until the program ends, so references into it stay valid. The size is fixed: a sixth
    // entry without raising the 5 fails to compile, while a raised size without an entry leaves a
    // default Theme at the end. Fields must follow the order in which Theme declares them; one
    // left out, like sunIntensity in the playground, keeps Theme's default.
    static const std::array<Theme, 5> kThemes = {{
        {.name = "playground",
         .ground = Color::FromHex(0x8fd16a),
         .path = Color::FromHex(0xff9f1c),
         .accent = Color::FromHex(0xff5a8a),
         .trim = Color::FromHex(0x3d9bff),
         .foliage = Color::FromHex(0x45b34f),
         .glass = Color{0.7f, 0.92f, 1.0f, 0.45f},
         .skyZenith = Color::FromHex(0x3f8fe8),
         .skyHorizon = Color::FromHex(0xc6ecff),
         .fog = Color::FromHex(0xcdeaff),
         .fogStart = 50.0f,
         .fogEnd = 240.0f},
        {.name = "city",
         .ground = Color::FromHex(0x9aa3b8),
         .path = Color::FromHex(0xffc93c),
         .accent = Color::FromHex(0x4cc3d9),
         .trim = Color::FromHex(0xf4efe6),
         .foliage = Color::FromHex(0x5cbf6a),
         .glass = Color{0.6f, 0.85f, 1.0f, 0.5f},
         .skyZenith = Color::FromHex(0x5a7fd6),
         .skyHorizon = Color::FromHex(0xffd6a8),
         .fog = Color::FromHex(0xf2d2b6),
         .fogStart = 45.0f,
         .fogEnd = 220.0f,
         .sunIntensity = 0.95f},
        {.name = "castle",
         .ground = Color::FromHex(0xb7ab98),
         .path = Color::FromHex(0xe6dcc8),
         .accent = Color::FromHex(0xc8423a),
         .trim = Color::FromHex(0x6d6257),
         .foliage = Color::FromHex(0x4f8f4a),
         .glass = Color{0.75f, 0.85f, 1.0f, 0.45f},
         .skyZenith = Color::FromHex(0x5b6fb8),
         .skyHorizon = Color::FromHex(0xf6c8a8),
         .fog = Color::FromHex(0xe8c4b0),
         .fogStart = 45.0f,
         .fogEnd = 220.0f,
         .sunIntensity = 0.9f},
        {.name = "ship",
         .ground = Color::FromHex(0xe8c98a),
         .path = Color::FromHex(0xa8683a),
         .accent = Color::FromHex(0xf25c54),
         .trim = Color::FromHex(0xfdf6e3),
         .foliage = Color::FromHex(0x2fb5a0),
         .glass = Color{0.7f, 0.95f, 1.0f, 0.45f},
         .skyZenith = Color::FromHex(0x1f8fd6),
         .skyHorizon = Color::FromHex(0xa8f0ff),
         .fog = Color::FromHex(0xbff2ff),
         .fogStart = 55.0f,
         .fogEnd = 260.0f},
        {.name = "forest",
         .ground = Color::FromHex(0x5fae4e),
         .path = Color::FromHex(0xc98b4f),
         .accent = Color::FromHex(0xffd23f),
         .trim = Color::FromHex(0x7a5230),
         .foliage = Color::FromHex(0x2f8f46),
         .glass = Color{0.75f, 1.0f, 0.8f, 0.45f},
         .skyZenith = Color::FromHex(0x3a9ad9),
         .skyHorizon = Color::FromHex(0xd8f5c8),
         .fog = Color::FromHex(0xcfe8c0),
         .fogStart = 35.0f,
         .fogEnd = 200.0f},
    }};
    return kThemes;
}

}  // namespace

// The match is exact and case-sensitive, so "City" does not find "city". Callers may keep the
// reference, as it points into the static table.
const Theme& LavaTheme(std::string_view name) {
    for (const Theme& theme : Themes())
        if (theme.name == name) return theme;
    // An unknown name stops here instead of falling back to some palette, so a typo in the
    // catalogue is not hidden.
    throw std::invalid_argument("'" + std::string(name) + "' is no lava theme");
}

}  // namespace content::lava
