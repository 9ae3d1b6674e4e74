#pragma once

#include <memory>

#include "engine/math/Math.h"

namespace engine {

class Texture;

enum class BlendMode {
    Opaque,
    Transparent,  // alpha blended, drawn after the opaque scene from far to near
    Additive,     // glows: fire, sparkles
};

/// How a surface looks. Renderers share a material through `std::shared_ptr`; a copy made with
/// `Clone` (an instance) changes one renderer only, as a fading platform does.
struct Material {
    Color color{1, 1, 1, 1};
    Color emissive{0, 0, 0, 1};  // added after lighting; glowing kill blocks
    BlendMode blend = BlendMode::Opaque;
    std::shared_ptr<Texture> texture{};  // none: plain white
    Vector2 uvScale{1.0f, 1.0f};
    Vector2 uvScroll{0.0f, 0.0f};  // uv units per second: conveyor belts, lava, water
    float topPattern = 0.0f;       // 0..1: strength of the faint grid on faces that look up
    bool unlit = false;            // neither lights nor shadows: skies, signs, effects
    bool receiveShadows = true;    // false: lit, but nothing casts on it (a floor far below, seen through fog)

    [[nodiscard]] bool transparent() const noexcept { return blend != BlendMode::Opaque || color.a < 0.999f; }
    [[nodiscard]] std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }
    static std::shared_ptr<Material> Make(Material m) { return std::make_shared<Material>(std::move(m)); }
};

}  // namespace engine
