/*
 * Works out sizes, scales, texture coordinates and pivot shifts for a sprite. Sizes and pivot come
 * from the world bounds, texture coordinates from the pixel fields. The corner and size forms of
 * GetUVs both go through the four-edge form, unflipped. Bounds sizes are used as divisors, so
 * callers need bounds with non-zero width and height.
 */
#include "framework/extensions/ExtensionsSprite.h"

#include <algorithm>

namespace LFramework {

// A sprite 2 wide and 4 high, asked for width 3, gives 3 / 2 * 4 = 6.
float ExtensionsSprite::GetFixedHeight(const Sprite& sprite, float width) {
    return width / GetWidth(sprite) * GetHeight(sprite);
}

float ExtensionsSprite::GetFixedWidth(const Sprite& sprite, float height) {
    return height / GetHeight(sprite) * GetWidth(sprite);
}

engine::Vector3 ExtensionsSprite::GetScale(const Sprite& sprite, engine::Vector2 desireSize, bool preserveAspect) {
    return GetScale(sprite, desireSize.x, desireSize.y, preserveAspect);
}

engine::Vector3 ExtensionsSprite::GetScale(const Sprite& sprite, float desireWidth, float desireHeight,
                                           bool preserveAspect) {
    const float sx = desireWidth / GetWidth(sprite);
    const float sy = desireHeight / GetHeight(sprite);
    if (!preserveAspect) return {sx, sy, 1};
    // For a 2 by 4 sprite and a 4 by 4 box the factors are 2 and 1; using 2 for both gives 4 by 8.
    const float m = std::max(sx, sy);
    return {m, m, 1};
}

void ExtensionsSprite::GetUVs(const Sprite& sprite, float& uvLeft, float& uvTop, float& uvRight, float& uvBottom,
                              bool flipX, bool flipY) {
    // Leaving here keeps a zero texture size out of the divisions below.
    if (!sprite.hasTexture()) {
        uvLeft = uvTop = uvRight = uvBottom = 0;
        return;
    }
    const engine::Rect& r = sprite.textureRect;
    // In a texture 128 wide, x 32 with no offset gives left 0.25, and width 64 puts right at 0.75.
    uvLeft = (r.x + sprite.textureRectOffset.x) / sprite.textureSize.x;
    uvRight = uvLeft + r.width / sprite.textureSize.x;
    uvBottom = (r.y + sprite.textureRectOffset.y) / sprite.textureSize.y;
    uvTop = uvBottom + r.height / sprite.textureSize.y;
    // Flipping exchanges the edges, so left can end up greater than right.
    if (flipX) Swap(uvLeft, uvRight);
    if (flipY) Swap(uvTop, uvBottom);
}

void ExtensionsSprite::GetUVs(const Sprite& sprite, engine::Vector2& uv0, engine::Vector2& uv1, engine::Vector2& uv2,
                              engine::Vector2& uv3) {
    float left = 0, top = 0, right = 0, bottom = 0;
    GetUVs(sprite, left, top, right, bottom, false, false);
    uv0 = {left, bottom};
    uv1 = {left, top};
    uv2 = {right, bottom};
    uv3 = {right, top};
}

void ExtensionsSprite::GetUVs(const Sprite* sprite, engine::Vector2& uv0, engine::Vector2& uvSize) {
    if (sprite == nullptr) return;
    float left = 0, top = 0, right = 0, bottom = 0;
    GetUVs(*sprite, left, top, right, bottom, false, false);
    uv0 = {left, bottom};
    uvSize = {right - left, top - bottom};
}

engine::Vector2 ExtensionsSprite::NormalizedPivot(const Sprite& sprite) {
    const engine::Vector3 size = sprite.bounds.size();
    // Bounds are measured from the pivot, so a centre to its right means a pivot left of the
    // middle: centre 1 in width 4 gives 0.5 - 0.25 = 0.25.
    return {0.5f - sprite.bounds.center.x / size.x, 0.5f - sprite.bounds.center.y / size.y};
}

void ExtensionsSprite::FixPosByPivot(const Sprite& sprite, float& left, float& top, float& right, float& bottom,
                                     bool flipX, bool flipY) {
    const engine::Vector2 p = NormalizedPivot(sprite);
    // With pivot 0.25, a quad from 0 to 4 moves by 1 to span 1 to 5, which puts the pivot at 2,
    // the old centre. Flipped, it moves by -1 instead.
    const float dx = (right - left) * (flipX ? p.x - 0.5f : 0.5f - p.x);
    left += dx;
    right += dx;
    const float dy = (top - bottom) * (flipY ? p.y - 0.5f : 0.5f - p.y);
    top += dy;
    bottom += dy;
}

}  // namespace LFramework
