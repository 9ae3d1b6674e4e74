#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/math/Math.h"

namespace engine {
class GameObject;
class Mesh;
class Transform;
struct Material;
}  // namespace engine

namespace content::avatar {

/// Meshes and paints shared by every avatar of a launch. Renderers that share a mesh and a
/// material draw in one call, so twelve runners in the same skin cost one call per part.
class Kit {
public:
    /// The mesh made under `key`, made by `make` on first use.
    std::shared_ptr<engine::Mesh> Mesh(const std::string& key,
                                       const std::function<std::shared_ptr<engine::Mesh>()>& make);
    /// A soft toy paint of that colour.
    std::shared_ptr<engine::Material> Paint(unsigned rgb);
    /// A paint that glows by itself: flames, lamps, visors.
    std::shared_ptr<engine::Material> Glow(unsigned rgb, float strength = 1.0f);
    /// See-through: glass domes.
    std::shared_ptr<engine::Material> Glass(unsigned rgb, float alpha);
    /// The soft round shadow drawn under every avatar.
    std::shared_ptr<engine::Material> ShadowPaint();

private:
    std::map<std::string, std::shared_ptr<engine::Mesh>> _meshes;
    std::map<std::string, std::shared_ptr<engine::Material>> _paints;
};

/// A drawn part under `parent`, placed in its local space.
engine::GameObject& Piece(engine::Transform& parent, const char* name, std::shared_ptr<engine::Mesh> mesh,
                          std::shared_ptr<engine::Material> material, const engine::Vector3& position,
                          const engine::Quaternion& rotation = engine::kIdentity,
                          const engine::Vector3& scale = engine::Vector3(1.0f));
/// An empty joint under `parent`.
engine::GameObject& Joint(engine::Transform& parent, const char* name, const engine::Vector3& position);

}  // namespace content::avatar
