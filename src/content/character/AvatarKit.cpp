/*
 * Caches meshes and materials under string keys and assembles scene objects from them. The Kit's
 * methods return shared pointers to one stored object per key, so a change to a returned mesh or
 * material shows on everything that uses it. Entries are not removed while the Kit lives. Piece
 * and Joint keep no state and work with whatever they are given.
 */
#include "content/character/AvatarKit.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

namespace content::avatar {

using namespace engine;

std::shared_ptr<engine::Mesh> Kit::Mesh(const std::string& key,
                                        const std::function<std::shared_ptr<engine::Mesh>()>& make) {
    // The maker runs only for a new key and is ignored afterwards, so a key must name every value
    // that alters the shape.
    auto [it, added] = _meshes.try_emplace(key);
    if (added) it->second = make();
    return it->second;
}

std::shared_ptr<Material> Kit::Paint(unsigned rgb) {
    // A reference to the map's slot, empty on first use, so the assignment below fills the cache.
    // The prefix keeps paint, glow and glass of one colour apart in the shared map.
    auto& paint = _paints[fmt::format("paint{:06x}", rgb)];
    if (!paint) paint = Material::Make({.color = Color::FromHex(rgb)});
    return paint;
}

std::shared_ptr<Material> Kit::Glow(unsigned rgb, float strength) {
    auto& paint = _paints[fmt::format("glow{:06x}/{}", rgb, strength)];
    if (!paint) {
        const Color c = Color::FromHex(rgb);
        // Strength scales the emitted light alone, not the base colour: a full red channel at
        // strength 1.2 emits 1.2.
        paint = Material::Make({.color = c, .emissive = {c.r * strength, c.g * strength, c.b * strength, 1.0f}});
    }
    return paint;
}

std::shared_ptr<Material> Kit::Glass(unsigned rgb, float alpha) {
    auto& paint = _paints[fmt::format("glass{:06x}/{}", rgb, alpha)];
    if (!paint) paint = Material::Make({.color = Color::FromHex(rgb, alpha), .blend = BlendMode::Transparent});
    return paint;
}

std::shared_ptr<Material> Kit::ShadowPaint() {
    auto& paint = _paints["shadow"];
    if (paint) return paint;
    constexpr int kSize = 64;
    auto texture = std::make_shared<Texture>(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Pixel centres mapped to -1..1: column 0 gives -0.984 and column 63 gives 0.984, so
            // the spot is symmetric.
            const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2.0f - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / kSize * 2.0f - 1.0f;
            // Dense in the middle, fading smoothly to nothing at the rim.
            const float t = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            const auto i = static_cast<std::size_t>((y * kSize + x) * 4);
            texture->pixels()[i] = texture->pixels()[i + 1] = texture->pixels()[i + 2] = 0;
            // Smoothstep, flat at both ends, so neither the middle nor the rim shows an edge: t =
            // 0.5 gives 127, and the corners, clamped to t = 0, give 0.
            texture->pixels()[i + 3] = static_cast<std::uint8_t>(255.0f * t * t * (3.0f - 2.0f * t));
        }
    }
    texture->wrap = TextureWrap::Clamp;
    texture->MarkDirty();
    paint = Material::Make({.color = Color{0.06f, 0.05f, 0.12f, 0.62f},
                            .blend = BlendMode::Transparent,
                            .texture = std::move(texture),
                            .unlit = true});
    return paint;
}

GameObject& Piece(Transform& parent, const char* name, std::shared_ptr<engine::Mesh> mesh,
                  std::shared_ptr<Material> material, const Vector3& position, const Quaternion& rotation,
                  const Vector3& scale) {
    GameObject& piece = GameObject::Create(name, &parent);
    // Local to the parent given at creation, so the piece moves with its joint.
    piece.transform().SetLocalPositionAndRotation(position, rotation);
    piece.transform().SetLocalScale(scale);
    piece.Add<MeshFilter>({._mesh = std::move(mesh)});
    piece.Add<MeshRenderer>({._material = std::move(material)});
    return piece;
}

// Has no mesh or renderer: it is a pivot, and parts hung on it turn about this position.
GameObject& Joint(Transform& parent, const char* name, const Vector3& position) {
    GameObject& joint = GameObject::Create(name, &parent);
    joint.transform().SetLocalPosition(position);
    return joint;
}

}  // namespace content::avatar
