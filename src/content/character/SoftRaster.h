#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"

namespace engine {
class GameObject;
}

namespace content::avatar {

/// A small software rasteriser for pictures of models: smooth-shaded triangles under a key light,
/// a sky fill and a rim, into a transparent picture with an outline round the silhouette.
class SoftRaster {
public:
    /// A view turned by `yaw` about the vertical and tipped down by `pitch` degrees.
    SoftRaster(float yawDegrees, float pitchDegrees);

    /// Takes in every drawn piece below `root` whose branch is switched on, transformed by
    /// `root`'s world placement; `only` (when given) keeps pieces below that node alone.
    void AddModel(const engine::GameObject& root, const engine::GameObject* only = nullptr);
    /// Draws what was added to fit a `size` picture with `margin` pixels spare on each side,
    /// supersampled twice. Rows run from the top; RGBA8, straight alpha.
    [[nodiscard]] std::vector<std::uint8_t> Draw(int size, float margin, const engine::Color& outline) const;

private:
    struct Vertex {
        engine::Vector3 position;  // in view space: x right, y up, z towards the viewer
        engine::Vector3 normal;
    };
    struct Triangle {
        Vertex v[3];
        engine::Color color;
        engine::Color emissive;
    };
    void AddPiece(const engine::GameObject& piece);
    void Fill(const Triangle& t, int size, float scale, const engine::Vector2& offset, std::vector<float>& depth,
              std::vector<engine::Color>& image, bool blend) const;

    engine::Quaternion _view;
    std::vector<Triangle> _triangles;
};

}  // namespace content::avatar
