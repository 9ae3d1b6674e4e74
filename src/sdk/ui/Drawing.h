#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/ui/CanvasRenderer.h"

namespace Quoril {

/// A small picture drawn in code (logos, stars), smoothed by sampling each pixel 4 x 4 times, and
/// handed to the UI as a sprite. Coordinates are pixels, origin top-left, y down.
class Drawing {
public:
    Drawing(int width, int height);

    void Circle(engine::Vector2 centre, float radius, engine::Color color);
    void Ring(engine::Vector2 centre, float outer, float inner, engine::Color color);
    /// A convex or concave polygon (even-odd rule).
    void Polygon(const std::vector<engine::Vector2>& points, engine::Color color);
    void RoundedRect(engine::Vector2 min, engine::Vector2 max, float radius, engine::Color color);
    void Ellipse(engine::Vector2 centre, engine::Vector2 radii, float angle, engine::Color color);
    /// Our own blocky capitals (and 7): each cell `scale` pixels, centred on `centre`.
    void Lettering(std::string_view text, engine::Vector2 centre, float scale, engine::Color color);

    /// The drawing as a sprite of the UI batch (uploaded on first draw).
    [[nodiscard]] engine::Sprite ToSprite() const;
    [[nodiscard]] const std::vector<std::uint8_t>& pixels() const noexcept { return _rgba; }

    /// A five-pointed star, lit or dim, for the rating popup.
    [[nodiscard]] static engine::Sprite Star(bool on);

private:
    template <class Inside>
    void Cover(engine::Vector2 min, engine::Vector2 max, engine::Color color, Inside inside);
    void Blend(int x, int y, engine::Color color, float coverage);

    int _width;
    int _height;
    std::vector<std::uint8_t> _rgba;
};

}  // namespace Quoril
