/*
 * Derives normals and bounds from the public arrays and mirrors the mesh into OpenGL ES buffers.
 * Apply only raises a version; the upload waits for the next BindGpu, which compares that version
 * and the context generation with those of its copy.
 */
#include "engine/render/Mesh.h"

#include <GLES3/gl3.h>

#include <cstddef>

#include "engine/render/GpuContext.h"
#include "engine/render/detail/VertexLayout.h"

namespace engine {

Mesh::~Mesh() {
    // Names from a context that has gone may now belong to other objects, so they are left alone.
    if (!gpu::IsLive(_gpu.generation)) return;
    glDeleteVertexArrays(1, &_gpu.vao);
    glDeleteBuffers(1, &_gpu.vbo);
    glDeleteBuffers(1, &_gpu.ibo);
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3(0.0f));
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vector3& a = vertices[indices[i]];
        // Clockwise from the front in a left-handed frame: this cross product faces the viewer.
        Vector3 n = Cross(vertices[indices[i + 1]] - a, vertices[indices[i + 2]] - a);
        // The cross product is added unnormalised, so larger triangles weigh more at a shared
        // vertex.
        for (int k = 0; k < 3; ++k) normals[indices[i + static_cast<std::size_t>(k)]] += n;
    }
    for (Vector3& n : normals) n = Normalize(n);
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        _bounds = {};
        return;
    }
    Vector3 lo = vertices.front();
    Vector3 hi = lo;
    for (const Vector3& v : vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    _bounds = Bounds::FromMinMax(lo, hi);
}

void Mesh::Apply() {
    // Only a differing count triggers this: moving vertices without adding any keeps the old
    // normals.
    if (normals.size() != vertices.size()) RecalculateNormals();
    RecalculateBounds();
    ++_version;
}

void Mesh::BindGpu() const {
    // A fresh Gpu has version 0 while _version starts at 1, so a new copy gets uploaded.
    if (!gpu::IsLive(_gpu.generation)) _gpu = Gpu{};
    if (_gpu.vao == 0) {
        glGenVertexArrays(1, &_gpu.vao);
        glGenBuffers(1, &_gpu.vbo);
        glGenBuffers(1, &_gpu.ibo);
        _gpu.generation = gpu::Generation();
    }
    glBindVertexArray(_gpu.vao);
    if (_gpu.version == _version) return;
    std::vector<detail::Vertex> packed = detail::PackVertices(*this);
    glBindBuffer(GL_ARRAY_BUFFER, _gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.size() * sizeof(detail::Vertex)), packed.data(),
                 GL_STATIC_DRAW);
    // The bound vertex array records this binding, so later binds bring the indices along.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _gpu.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    detail::DescribeVertices();
    _gpu.version = _version;
}

}  // namespace engine
