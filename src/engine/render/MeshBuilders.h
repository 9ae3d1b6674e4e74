#pragma once

#include <memory>
#include <vector>

#include "engine/math/Math.h"

namespace engine {
class Mesh;
}

/// Low-poly, flat-shaded shapes for content, each centred on the origin (the plane lies at y = 0,
/// facing up; round shapes stand along y). Uvs are projected in metres, so textures and the top
/// pattern keep their scale whatever the size.
namespace engine::meshes {

/// Chunky block with chamfered edges and corners; `bevel` in metres.
[[nodiscard]] std::shared_ptr<Mesh> BevelledBox(const Vector3& size = Vector3(1.0f), float bevel = 0.08f);
[[nodiscard]] std::shared_ptr<Mesh> Box(const Vector3& size = Vector3(1.0f));
[[nodiscard]] std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 12, int rings = 8);
/// `height` is the whole length, caps included.
[[nodiscard]] std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2.0f, int segments = 12);
[[nodiscard]] std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 1.0f, int segments = 12);
[[nodiscard]] std::shared_ptr<Mesh> Cone(float radius = 0.5f, float height = 1.0f, int segments = 12);
[[nodiscard]] std::shared_ptr<Mesh> Plane(float width = 10.0f, float depth = 10.0f);
/// A mesh from arrays; normals are computed when not given.
[[nodiscard]] std::shared_ptr<Mesh> FromArrays(std::vector<Vector3> vertices, std::vector<std::uint32_t> indices,
                                               std::vector<Vector2> uvs = {}, std::vector<Color> colors = {},
                                               std::vector<Vector3> normals = {});

}  // namespace engine::meshes
