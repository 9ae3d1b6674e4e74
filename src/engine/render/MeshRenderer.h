#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/Renderer.h"

namespace engine {

class Mesh;
struct Material;

struct MeshFilterFields {
    std::shared_ptr<Mesh> _mesh{};
};

/// Holds the mesh that the renderer on the same object draws.
class MeshFilter final : public Component, private MeshFilterFields {
public:
    using Fields = MeshFilterFields;
    MeshFilter() = default;
    explicit MeshFilter(Fields fields) : MeshFilterFields(std::move(fields)) {}

    [[nodiscard]] const std::shared_ptr<Mesh>& mesh() const noexcept { return _mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }
};

struct MeshRendererFields {
    std::shared_ptr<Material> _material{};
    bool _castShadows = true;
};

/// Draws its object's mesh with one material. Renderers that share a mesh and a material are drawn
/// together in one instanced call.
class MeshRenderer final : public Renderer, private MeshRendererFields {
public:
    using Fields = MeshRendererFields;
    MeshRenderer() = default;
    explicit MeshRenderer(Fields fields);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// The material as shared with other renderers.
    [[nodiscard]] const std::shared_ptr<Material>& sharedMaterial() const noexcept { return _material; }
    void SetSharedMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }
    /// This renderer's own copy, made on first use, so that changing it leaves the others alone.
    [[nodiscard]] Material& material();
    void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }

    [[nodiscard]] Mesh* mesh() const;
    [[nodiscard]] Bounds bounds() const override;

private:
    MeshFilter* _filter = nullptr;
    std::shared_ptr<Material> _instance;  // the copy `material()` made, while still in use
    mutable Bounds _worldBounds;
    mutable std::uint32_t _boundsVersion = 0;
    mutable const Mesh* _boundsMesh = nullptr;
};

}  // namespace engine
