/*
 * Turns a Mesh's separate arrays into one interleaved vertex array, and tells GL how to read that
 * array and the per-instance matrices. Both Describe functions record into the bound vertex array
 * and refer to the bound GL_ARRAY_BUFFER, so the caller binds the two first.
 */
#include "engine/render/detail/VertexLayout.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>

#include "engine/render/Mesh.h"

namespace engine::detail {

namespace {
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }
}  // namespace

std::vector<Vertex> PackVertices(const Mesh& mesh) {
    std::vector<Vertex> out(mesh.vertices.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        Vertex& v = out[i];
        const Vector3& p = mesh.vertices[i];
        // Attribute arrays may be shorter than the positions or empty; the vertices they don't
        // reach get an up normal, a zero uv and a default colour.
        Vector3 n = i < mesh.normals.size() ? mesh.normals[i] : Vector3(0, 1, 0);
        Vector2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : Vector2(0.0f);
        Color c = i < mesh.colors.size() ? mesh.colors[i] : Color{};
        v = Vertex{
            {p.x, p.y, p.z}, {n.x, n.y, n.z}, {uv.x, uv.y}, {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}};
    }
    return out;
}

void DescribeVertices() {
    constexpr auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(kAttrPosition);
    glVertexAttribPointer(kAttrPosition, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, position)));
    glEnableVertexAttribArray(kAttrNormal);
    glVertexAttribPointer(kAttrNormal, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(kAttrUv);
    glVertexAttribPointer(kAttrUv, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(kAttrColor);
    // Normalised, so byte 255 reaches the shader as 1.0.
    glVertexAttribPointer(kAttrColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, Offset(offsetof(Vertex, color)));
}

// A mat4 attribute takes four slots in a row, one per column: column 2 is read at offset + 32. The
// offset lets a draw start at a later matrix in the buffer.
void DescribeInstances(std::size_t offset) {
    constexpr auto stride = static_cast<GLsizei>(sizeof(float) * 16);
    for (unsigned column = 0; column < 4; ++column) {
        unsigned slot = kAttrInstance + column;
        glEnableVertexAttribArray(slot);
        glVertexAttribPointer(slot, 4, GL_FLOAT, GL_FALSE, stride, Offset(offset + column * sizeof(float) * 4));
        // Advances once an instance, not once a vertex.
        glVertexAttribDivisor(slot, 1);
    }
}

}  // namespace engine::detail
