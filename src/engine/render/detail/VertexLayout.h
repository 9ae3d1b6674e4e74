#pragma once

#include <cstdint>
#include <vector>

namespace engine {
class Mesh;
}

namespace engine::detail {

/// The interleaved vertex every lit shader reads.
struct Vertex {
    float position[3];
    float normal[3];
    float uv[2];
    std::uint8_t color[4];
};

/// Shader attribute slots shared by the mesh upload and the programs.
enum Attribute : unsigned {
    kAttrPosition = 0,
    kAttrNormal = 1,
    kAttrUv = 2,
    kAttrColor = 3,
    kAttrInstance = 4,  // four columns of the model matrix: 4..7
};

[[nodiscard]] std::vector<Vertex> PackVertices(const Mesh& mesh);
/// Points the bound vertex array's mesh attributes at the bound array buffer.
void DescribeVertices();
/// Points the instance attributes at the bound array buffer, starting `offset` bytes in.
void DescribeInstances(std::size_t offset);

}  // namespace engine::detail
