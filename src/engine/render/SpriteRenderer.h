#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class Texture;
class MeshFilter;
class MeshRenderer;

/// A picture for the world: a region of a texture shown at a size in world units.
struct WorldSprite {
    std::shared_ptr<Texture> texture{};  // none: plain white
    Rect uv{0, 0, 1, 1};
    Vector2 size{1.0f, 1.0f};
    friend bool operator==(const WorldSprite&, const WorldSprite&) = default;
};

struct SpriteRendererFields {
    WorldSprite _sprite{};
    Color _color{1, 1, 1, 1};
};

/// A flat picture in the world: a quad in the object's XY plane, centred on it, tinted by a colour
/// and blended over what is behind. It draws through a mesh renderer of its own on the same object,
/// so culling, bounds and draw order are the scene's usual ones.
class SpriteRenderer final : public Component, private SpriteRendererFields {
public:
    using Fields = SpriteRendererFields;
    SpriteRenderer() = default;
    explicit SpriteRenderer(Fields fields) : SpriteRendererFields(std::move(fields)) {}

    void Awake() override;

    [[nodiscard]] const WorldSprite& sprite() const noexcept { return _sprite; }
    void SetSprite(const WorldSprite& sprite);
    [[nodiscard]] const Color& color() const noexcept { return _color; }
    void SetColor(const Color& color);
    [[nodiscard]] MeshRenderer* meshRenderer() const noexcept { return _renderer; }

private:
    void Rebuild();

    MeshFilter* _filter = nullptr;
    MeshRenderer* _renderer = nullptr;
};

}  // namespace engine
