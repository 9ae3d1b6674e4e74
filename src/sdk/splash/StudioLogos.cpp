/*
 * Paints each logo on its own 320 by 340 transparent canvas, an emblem above and the studio's
 * lettering centred at y = 300. Shapes blend over what is already there, so the calls run from
 * back to front. Coordinates are pixels with y growing downwards.
 */
#include "sdk/splash/StudioLogos.h"

#include <cmath>

#include "sdk/ui/Drawing.h"

namespace Quoril {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 340;

}  // namespace

engine::Sprite FernStalkLogo() {
    Drawing logo(kWidth, kHeight);
    const engine::Color leaf{0.36f, 0.72f, 0.38f, 1};
    const engine::Color dark{0.11f, 0.33f, 0.2f, 1};
    logo.Circle({160, 130}, 118, dark);
    logo.Ring({160, 130}, 112, 104, {0.93f, 0.9f, 0.78f, 1});
    // A stalk leaning a little to the right, with leaflets that shrink towards the tip.
    for (int i = 0; i < 24; ++i) {
        // t runs from 0 to exactly 1, taking the stalk from (150, 215) up to (172, 45) while the
        // dots shrink from radius 5.5 to 3.
        const float t = static_cast<float>(i) / 23.0f;
        logo.Circle({150 + 22 * t * t, 215 - 170 * t}, 5.5f - 2.5f * t, leaf);
    }
    for (int i = 0; i < 7; ++i) {
        // The offset keeps the leaflets off both ends of the stalk: t goes from 0.075 to 0.825,
        // and the length from about 39.6 to 16.
        const float t = (static_cast<float>(i) + 0.6f) / 8.0f;
        const engine::Vector2 at{150 + 22 * t * t, 215 - 170 * t};
        const float length = 42.0f * (1.0f - 0.75f * t);
        logo.Ellipse(at + engine::Vector2(-length * 0.8f, -6), {length, 9.0f * (1.0f - 0.5f * t)}, 0.42f, leaf);
        logo.Ellipse(at + engine::Vector2(length * 0.8f, -10), {length, 9.0f * (1.0f - 0.5f * t)}, -0.42f, leaf);
    }
    logo.Lettering("FERNSTALK", {160, 300}, 5.0f, dark);
    return logo.ToSprite();
}

engine::Sprite M7RLogo() {
    Drawing logo(kWidth, kHeight);
    const engine::Color navy{0.12f, 0.15f, 0.3f, 1};
    const engine::Color amber{0.98f, 0.62f, 0.2f, 1};
    std::vector<engine::Vector2> hexagon;
    for (int i = 0; i < 6; ++i) {
        // The extra 30 degrees puts corners straight above and below the centre, at (160, 10) and
        // (160, 250).
        const float angle = static_cast<float>(i) * 3.14159265f / 3.0f + 3.14159265f / 6.0f;
        hexagon.emplace_back(160 + 120 * std::cos(angle), 130 + 120 * std::sin(angle));
    }
    logo.Polygon(hexagon, navy);
    logo.Circle({160, 46}, 11, amber);
    logo.Lettering("M7R", {160, 128}, 9.5f, {0.97f, 0.95f, 0.9f, 1});
    logo.RoundedRect({86, 184}, {234, 193}, 4.5f, amber);
    logo.Lettering("STUDIO", {160, 300}, 6.0f, navy);
    return logo.ToSprite();
}

}  // namespace Quoril
