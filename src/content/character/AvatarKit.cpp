#include "content/character/AvatarKit.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace content::avatar {

using namespace engine;

std::shared_ptr<engine::Mesh> Kit::Mesh(const std::string& key,
                                        const std::function<std::shared_ptr<engine::Mesh>()>& make) {
    auto [it, added] = _meshes.try_emplace(key);
    if (added) it->second = make();
    return it->second;
}

std::shared_ptr<Material> Kit::Paint(unsigned rgb) {
    auto& paint = _paints[fmt::format("paint{:06x}", rgb)];
    if (!paint) paint = Material::Make({.color = Color::FromHex(rgb)});
    return paint;
}

std::shared_ptr<Material> Kit::Glow(unsigned rgb, float strength) {
    auto& paint = _paints[fmt::format("glow{:06x}/{}", rgb, strength)];
    if (!paint) {
        const Color c = Color::FromHex(rgb);
        paint = Material::Make({.color = c, .emissive = {c.r * strength, c.g * strength, c.b * strength, 1.0f}});
    }
    return paint;
}

std::shared_ptr<Material> Kit::Glass(unsigned rgb, float alpha) {
    auto& paint = _paints[fmt::format("glass{:06x}/{}", rgb, alpha)];
    if (!paint) paint = Material::Make({.color = Color::FromHex(rgb, alpha), .blend = BlendMode::Transparent});
    return paint;
}

GameObject& Piece(Transform& parent, const char* name, std::shared_ptr<engine::Mesh> mesh,
                  std::shared_ptr<Material> material, const Vector3& position, const Quaternion& rotation,
                  const Vector3& scale) {
    GameObject& piece = GameObject::Create(name, &parent);
    piece.transform().SetLocalPositionAndRotation(position, rotation);
    piece.transform().SetLocalScale(scale);
    piece.Add<MeshFilter>({._mesh = std::move(mesh)});
    piece.Add<MeshRenderer>({._material = std::move(material)});
    return piece;
}

GameObject& Joint(Transform& parent, const char* name, const Vector3& position) {
    GameObject& joint = GameObject::Create(name, &parent);
    joint.transform().SetLocalPosition(position);
    return joint;
}

}  // namespace content::avatar
