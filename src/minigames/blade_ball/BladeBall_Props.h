#pragma once

#include <memory>
#include "engine/render/MeshRenderer.h"

#include "engine/core/Handle.h"
#include "framework/core/MonoCached.h"

namespace engine {
class Mesh;
struct Material;
}  // namespace engine

namespace Game {

struct BladeBall_VisionConeFields {
    std::shared_ptr<engine::Material> VisionConeMaterial{};
    float VisionRange = 2.5f;        // metres
    float VisionAngle = 75.0f;       // degrees as authored; radians once started
    int VisionObstructingLayer = 0;  // what cuts the fan short
    int VisionConeResolution = 120;  // rays across the fan
};

/// A flat fan on the ground showing a reach: rays across the angle, each cut short by what it
/// hits. Nothing adds it; a scene places it (the arena shows the block cone with it).
class BladeBall_VisionCone final : public LFramework::MonoCached, private BladeBall_VisionConeFields {
public:
    using Fields = BladeBall_VisionConeFields;
    BladeBall_VisionCone() = default;
    explicit BladeBall_VisionCone(Fields fields) : BladeBall_VisionConeFields(std::move(fields)) {}

    void Start() override;
    void Update() override;

    [[nodiscard]] const std::shared_ptr<engine::Mesh>& mesh() const noexcept { return VisionConeMesh; }

private:
    std::shared_ptr<engine::Mesh> VisionConeMesh;
    engine::Ref<engine::MeshFilter> MeshFilter_;
};

/// A practice target: a ball that touches it is sent to the player, with no sender. Nothing in
/// the game creates it; it is for trying the ball out in a test arena.
class BladeBall_DummyTest final : public LFramework::MonoCached {
public:
    void OnTriggerEntered(engine::Collider& other) override;
};

}  // namespace Game
