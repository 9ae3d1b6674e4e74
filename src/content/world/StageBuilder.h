#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "content/levels/LevelData.h"
#include "content/world/Theme.h"
#include "engine/math/Math.h"

namespace engine {
class Assets;
class GameObject;
class Mesh;
class Transform;
struct Material;
}  // namespace engine

namespace content {

/// Turns stage data into scene objects in a theme's colours: the visual language every course
/// shares (glowing red kills, see-through fades, arrows on what moves) and the world objects'
/// rules on each piece. Meshes and materials are shared, so equal pieces draw together.
class StageBuilder {
public:
    StageBuilder(engine::Assets& assets, const Theme& theme);
    ~StageBuilder();

    /// The stage's pieces under a new object placed at `origin`, turned by `yaw` degrees.
    engine::GameObject& Build(const StageData& stage, const engine::Vector3& origin, float yaw,
                              engine::Transform* parent = nullptr);

    [[nodiscard]] const Theme& theme() const noexcept { return _theme; }
    /// A bevelled block of `size`, one mesh per size.
    [[nodiscard]] std::shared_ptr<engine::Mesh> BlockMesh(const engine::Vector3& size);
    /// The theme's material for a palette slot, with the faint top grid.
    [[nodiscard]] std::shared_ptr<engine::Material> SlotMaterial(std::string_view slot);
    /// One shared glowing material per name, so repeats of a prop draw as one batch.
    [[nodiscard]] std::shared_ptr<engine::Material> GlowMaterial(const std::string& name, engine::Color color,
                                                                 engine::Color emissive, float alpha = 1.0f);

private:
    engine::GameObject& Piece(const PieceData& piece, engine::Transform& stage);
    engine::GameObject& Solid(const PieceData& piece, engine::Transform& stage,
                              const std::shared_ptr<engine::Material>& look);
    void Kill(engine::GameObject& object);
    void Fade(engine::GameObject& object, float seconds);
    engine::GameObject& Glass(const PieceData& piece, engine::Transform& stage);
    engine::GameObject& Ladder(const PieceData& piece, engine::Transform& stage);
    void Mover(const PieceData& piece, engine::GameObject& object);
    void Spinner(const PieceData& piece, engine::GameObject& object);
    void Arrow(engine::GameObject& object, const engine::Vector3& direction);
    engine::GameObject& TeleporterPad(const PieceData& piece, engine::Transform& stage);
    engine::GameObject& Planet(const PieceData& piece, engine::Transform& stage);
    std::shared_ptr<engine::Mesh> PlanetMesh(float radius);
    engine::GameObject& Decor(const PieceData& piece, engine::Transform& stage);
    void LinkPieces(const StageData& stage, const std::vector<engine::GameObject*>& objects);

    engine::Assets& _assets;
    const Theme& _theme;
    std::map<std::tuple<float, float, float>, std::shared_ptr<engine::Mesh>> _blocks;
    std::map<std::string, std::shared_ptr<engine::Material>, std::less<>> _materials;
};

}  // namespace content
