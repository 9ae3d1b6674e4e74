#pragma once

#include "engine/math/Math.h"

namespace LFramework {

/// A region of a texture drawn as a 2D picture: the sizes the sprite helpers work from. The engine
/// draws 2D through UI images, so this is a description, not a renderer resource.
struct Sprite {
    engine::Rect textureRect;                 // pixels within the texture
    engine::Vector2 textureRectOffset{0.0f};  // of the trimmed region within the full one
    engine::Vector2 textureSize{0.0f};        // zero: no texture
    engine::Bounds bounds;                    // in world units, around the pivot

    [[nodiscard]] bool hasTexture() const { return textureSize.x > 0 && textureSize.y > 0; }
};

/// A tinted sprite.
struct SpriteRenderer {
    const Sprite* sprite = nullptr;
    engine::Color color;
};

class ExtensionsSprite {
public:
    [[nodiscard]] static float GetWidth(const Sprite& sprite) { return sprite.bounds.size().x; }
    [[nodiscard]] static float GetHeight(const Sprite& sprite) { return sprite.bounds.size().y; }
    /// The height that keeps the aspect at `width`, and the other way round.
    [[nodiscard]] static float GetFixedHeight(const Sprite& sprite, float width);
    [[nodiscard]] static float GetFixedWidth(const Sprite& sprite, float height);
    /// The scale that makes the sprite the desired size; with `preserveAspect` the larger factor on
    /// both axes, so the sprite covers the box.
    [[nodiscard]] static engine::Vector3 GetScale(const Sprite& sprite, engine::Vector2 desireSize,
                                                  bool preserveAspect);
    [[nodiscard]] static engine::Vector3 GetScale(const Sprite& sprite, float desireWidth, float desireHeight,
                                                  bool preserveAspect);
    /// The sprite's texture coordinates, optionally flipped; all 0 without a texture.
    static void GetUVs(const Sprite& sprite, float& uvLeft, float& uvTop, float& uvRight, float& uvBottom, bool flipX,
                       bool flipY);
    /// Corner coordinates: uv0 bottom-left, uv1 top-left, uv2 bottom-right, uv3 top-right.
    static void GetUVs(const Sprite& sprite, engine::Vector2& uv0, engine::Vector2& uv1, engine::Vector2& uv2,
                       engine::Vector2& uv3);
    /// Bottom-left coordinate and size; an absent sprite leaves both untouched.
    static void GetUVs(const Sprite* sprite, engine::Vector2& uv0, engine::Vector2& uvSize);
    static void Swap(float& a, float& b) {
        const float t = a;
        a = b;
        b = t;
    }
    /// The pivot as a fraction of the bounds, from the bottom left.
    [[nodiscard]] static engine::Vector2 NormalizedPivot(const Sprite& sprite);
    /// Moves a quad's edges so that the sprite's pivot, not its centre, sits where the quad is.
    static void FixPosByPivot(const Sprite& sprite, float& left, float& top, float& right, float& bottom, bool flipX,
                              bool flipY);
};

class ExtensionsSpriteRenderer {
public:
    static void SetAlpha(SpriteRenderer& spriteRenderer, float alpha) {
        spriteRenderer.color = spriteRenderer.color.WithAlpha(alpha);
    }
};

}  // namespace LFramework
