/*
 * Holds the fixed table of colour themes and looks things up in it. FindTheme hands out references
 * into a static table, which stay valid while the program runs, so a builder can keep one. Slot
 * turns a colour name from the stage data into one of that theme's colours, and ApplySky copies
 * the theme's sky and fog into the application's render settings. Unknown theme or colour names
 * throw instead of falling back to a default.
 */
#include "content/world/Theme.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/render/RenderSettings.h"

namespace content {

namespace {

using engine::Color;

// The table is built on the first call and then shared. Fields that a theme leaves out, such as
// the fog distances of summer, keep the defaults of the Theme struct. Initializers must follow the
// order in which the struct declares its fields.
const std::array<Theme, 4>& Themes() {
    static const std::array<Theme, 4> kThemes = {{
        {.name = "summer",
         .ground = Color::FromHex(0x7ccf5a),
         .path = Color::FromHex(0xffb347),
         .accent = Color::FromHex(0x3fa9ff),
         .trim = Color::FromHex(0xfff1d0),
         .foliage = Color::FromHex(0x3fae4a),
         .glass = Color{0.70f, 0.92f, 1.0f, 0.45f},
         .skyZenith = Color::FromHex(0x3f8fe8),
         .skyHorizon = Color::FromHex(0xbfe4ff),
         .fog = Color::FromHex(0xc8e6ff)},
        // Dark, but every platform stays readable: pale stone against a violet night.
        {.name = "graveyard",
         .ground = Color::FromHex(0x6f7a8c),
         .path = Color::FromHex(0xb9c2d0),
         .accent = Color::FromHex(0x9b6bff),
         .trim = Color::FromHex(0xe0e4ea),
         .foliage = Color::FromHex(0x3e5a4a),
         .glass = Color{0.65f, 0.85f, 0.95f, 0.45f},
         .skyZenith = Color::FromHex(0x141634),
         .skyHorizon = Color::FromHex(0x4a3f78),
         .fog = Color::FromHex(0x2b2a4e),
         .fogStart = 25.0f,
         .fogEnd = 150.0f,
         .sunIntensity = 0.55f},
        {.name = "volcano",
         .ground = Color::FromHex(0x5b4a45),
         .path = Color::FromHex(0xd9a066),
         .accent = Color::FromHex(0xffc93c),
         .trim = Color::FromHex(0x2e2523),
         .foliage = Color::FromHex(0x7a5c3a),
         .glass = Color{1.0f, 0.85f, 0.7f, 0.45f},
         .skyZenith = Color::FromHex(0x5a1f1a),
         .skyHorizon = Color::FromHex(0xff8a4c),
         .fog = Color::FromHex(0xc0664a),
         .fogStart = 30.0f,
         .fogEnd = 180.0f,
         .sunIntensity = 0.9f},
        {.name = "winter",
         .ground = Color::FromHex(0xf2f7ff),
         .path = Color::FromHex(0x8fd3ff),
         .accent = Color::FromHex(0xe8453c),
         .trim = Color::FromHex(0x7a4a2a),
         .foliage = Color::FromHex(0x2f7a55),
         .glass = Color{0.8f, 0.95f, 1.0f, 0.5f},
         .skyZenith = Color::FromHex(0x6aa7e0),
         .skyHorizon = Color::FromHex(0xe6f2ff),
         .fog = Color::FromHex(0xe9f3ff),
         .fogStart = 30.0f,
         .fogEnd = 170.0f},
    }};
    return kThemes;
}

}  // namespace

// An empty name means ground, so data may leave the colour out. Names must match exactly, and the
// sky and fog colours cannot be reached this way.
Color Theme::Slot(std::string_view slot) const {
    if (slot.empty() || slot == "ground") return ground;
    if (slot == "path") return path;
    if (slot == "accent") return accent;
    if (slot == "trim") return trim;
    if (slot == "foliage") return foliage;
    if (slot == "glass") return glass;
    throw std::invalid_argument(fmt::format("theme {} has no colour '{}'", name, slot));
}

const Theme& FindTheme(std::string_view name) {
    for (const Theme& theme : Themes()) {
        if (theme.name == name) return theme;
    }
    throw std::invalid_argument(fmt::format("no theme named '{}'", name));
}

engine::RenderSettings& ApplySky(const Theme& theme) {
    auto& sky = engine::AppStore<engine::RenderSettings>();
    // Starts from defaults so that nothing set for an earlier theme lingers in the fields not
    // assigned below. The caller gets the live settings back and can adjust them further.
    sky = engine::RenderSettings{};
    sky.skyZenith = theme.skyZenith;
    sky.skyHorizon = theme.skyHorizon;
    sky.fogColor = theme.fog;
    sky.fogStart = theme.fogStart;
    sky.fogEnd = theme.fogEnd;
    return sky;
}

}  // namespace content
