#pragma once

#include "engine/ui/CanvasRenderer.h"

namespace engine {

/// Sprites drawn in code for the UI: white shapes, tinted by the image's colour, with soft
/// anti-aliased edges. Each is made once per set of parameters for the launch and kept in the UI
/// batch's textures.
namespace UiSprites {

/// A rounded rectangle with corners of `radius` pixels, nine-sliced so that an image of type
/// `Sliced` stretches to any size and keeps its corners round.
[[nodiscard]] Sprite RoundedRect(int radius);
/// A filled circle `diameter` pixels across. Sliced at its middle it stretches into a pill.
[[nodiscard]] Sprite Circle(int diameter);
/// A soft shadow for a rounded rectangle: the rectangle's shape with an edge that fades out over
/// `softness` pixels beyond it. Drawn sliced, `softness` larger than the panel on every side, and
/// moved down a little, it lifts the panel off the screen.
[[nodiscard]] Sprite Shadow(int radius, int softness);

}  // namespace UiSprites
}  // namespace engine
