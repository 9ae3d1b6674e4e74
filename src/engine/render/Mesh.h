#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

/// Triangles with per-vertex normals, uvs and colours. Procedural meshes are built from arrays;
/// after editing the arrays call `Apply` (which also refreshes the bounds) so the GPU copy follows.
class Mesh {
public:
    Mesh() = default;
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;  // per vertex; `RecalculateNormals` fills them
    std::vector<Vector2> uvs;
    std::vector<Color> colors;           // white when absent
    std::vector<std::uint32_t> indices;  // three per triangle, clockwise seen from the front
    /// A coarser stand-in drawn into the shadow map, where detail cannot be seen but every
    /// triangle costs (a bevelled block casts as a plain box).
    std::shared_ptr<const Mesh> shadowProxy;
    /// A coarser stand-in drawn beyond `distance` metres (for an object of scale 1), where the
    /// detail it drops is under a few pixels. It may have a coarser one of its own, farther out.
    struct Lod {
        std::shared_ptr<const Mesh> mesh;
        float distance = 0.0f;
    } far;

    void RecalculateNormals();
    void RecalculateBounds();
    /// Bounds and GPU copy follow the arrays as they now stand.
    void Apply();
    [[nodiscard]] const Bounds& bounds() const noexcept { return _bounds; }
    [[nodiscard]] std::size_t triangleCount() const noexcept { return indices.size() / 3; }
    /// Bumped by each `Apply`: what was drawn from the arrays before is out of date.
    [[nodiscard]] std::uint32_t version() const noexcept { return _version; }

    /// Binds the vertex array, uploading first if needed. Render-area use only.
    void BindGpu() const;

private:
    Bounds _bounds;
    std::uint32_t _version = 1;
    struct Gpu {
        unsigned vao = 0, vbo = 0, ibo = 0;
        std::uint32_t generation = 0, version = 0;
    };
    mutable Gpu _gpu;
};

}  // namespace engine
