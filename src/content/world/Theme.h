#pragma once

#include <string>
#include <string_view>

#include "engine/math/Math.h"

namespace engine {
struct RenderSettings;
}

namespace content {

/// One small palette per place, and the sky above it. Stage files name palette slots, never
/// colours, so one stage reads as a summer meadow in one course and a graveyard in another.
struct Theme {
    std::string name;
    engine::Color ground;   // the broad walkable surfaces
    engine::Color path;     // narrow beams, stones and stairs
    engine::Color accent;   // what catches the eye: movers, arrows, flags
    engine::Color trim;     // edges, rungs, posts
    engine::Color foliage;  // trees and grass on the scenery
    engine::Color glass;    // panes, with their see-through alpha
    engine::Color skyZenith;
    engine::Color skyHorizon;
    engine::Color fog;
    float fogStart = 40.0f;
    float fogEnd = 220.0f;
    float sunIntensity = 1.0f;

    /// The colour of a palette slot; an unknown slot is refused by name.
    [[nodiscard]] engine::Color Slot(std::string_view slot) const;
};

/// The themes the courses are built in: "summer", "graveyard", "volcano", "winter".
[[nodiscard]] const Theme& FindTheme(std::string_view name);

/// Starts the scene's sky afresh in the theme's colours and fog, so nothing of the last place's
/// sky lingers; returns it for what a place does its own way (a moon, farther fog).
engine::RenderSettings& ApplySky(const Theme& theme);

}  // namespace content
