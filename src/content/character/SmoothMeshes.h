#pragma once

#include <memory>

#include "engine/math/Math.h"

namespace engine {
class Mesh;
}

/// Round, smooth-shaded shapes for figures. The engine's own builders are faceted, which suits
/// blocks; a face or a belly reads as a toy only when its light rolls off softly.
namespace content::smooth {

/// A box whose corners round off as `roundness` goes from 0.1 (nearly square) to 1 (an
/// ellipsoid); `half` is the half-size on each axis. Centred on the origin.
[[nodiscard]] std::shared_ptr<engine::Mesh> Blob(const engine::Vector3& half, float roundness = 1.0f, int segments = 24,
                                                 int rings = 16);
[[nodiscard]] std::shared_ptr<engine::Mesh> Sphere(float radius, int segments = 24, int rings = 16);
/// Along y, centred; `height` is the whole length, caps included.
[[nodiscard]] std::shared_ptr<engine::Mesh> Capsule(float radius, float height, int segments = 20);
/// Along y, centred, with flat caps.
[[nodiscard]] std::shared_ptr<engine::Mesh> Cylinder(float radius, float height, int segments = 24);
/// Base on y = 0, apex at `height`; `tipRadius` above 0 cuts it flat.
[[nodiscard]] std::shared_ptr<engine::Mesh> Cone(float radius, float height, int segments = 24, float tipRadius = 0.0f);
/// A ring in the xy plane around the origin, from -arc/2 to +arc/2 degrees below the centre: a
/// smile at small arcs, a halo at 360.
[[nodiscard]] std::shared_ptr<engine::Mesh> TorusArc(float radius, float thickness, float arcDegrees, int segments = 24,
                                                     int sides = 10);

}  // namespace content::smooth
