/*
 * Draws a reach as a flat fan mesh, rebuilt each frame from raycasts, and sends a ball that
 * touches a practice target to the player. The fan's Start must come before its Update, since it
 * creates the mesh and converts the angle.
 */
#include "minigames/blade_ball/BladeBall_Props.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "minigames/blade_ball/BladeBallEvents.h"

namespace Game {

void BladeBall_VisionCone::Start() {
    MeshFilter_ = &gameObject().Add<engine::MeshFilter>();
    gameObject().Add<engine::MeshRenderer>({._material = VisionConeMaterial, ._castShadows = false});
    VisionConeMesh = std::make_shared<engine::Mesh>();
    MeshFilter_->SetMesh(VisionConeMesh);
    // Converted in place, 75 degrees becoming about 1.309, so this must run only once per
    // component.
    VisionAngle *= std::numbers::pi_v<float> / 180.0f;
}

void BladeBall_VisionCone::Update() {
    // At least two rays, or the division by n - 1 below would be by zero.
    const int n = std::max(VisionConeResolution, 2);
    const engine::Vector3 origin = transform().position();
    const engine::Vector3 forward = transform().forward();
    const engine::Vector3 right = transform().right();
    VisionConeMesh->vertices.assign(static_cast<std::size_t>(n) + 1, engine::Vector3(0.0f));
    for (int k = 0; k < n; ++k) {
        // Spreads the rays evenly with both edges included: at 75 degrees and 120 rays, k = 0 is
        // -37.5 degrees and k = 119 is +37.5.
        const float a = -VisionAngle * 0.5f + static_cast<float>(k) * VisionAngle / static_cast<float>(n - 1);
        const engine::Vector3 direction = forward * std::cos(a) + right * std::sin(a);
        engine::RaycastHit hit;
        const float length = engine::Physics::Raycast(origin, direction, hit, VisionRange, VisionObstructingLayer)
                                 ? hit.distance
                                 : VisionRange;
        // The ray is cast in world space but the vertex is local, with z as forward; index 0 stays
        // at the origin as the fan's tip.
        VisionConeMesh->vertices[static_cast<std::size_t>(k) + 1] = {std::sin(a) * length, 0.0f, std::cos(a) * length};
    }
    VisionConeMesh->indices.clear();
    // Each triangle joins the tip to two neighbouring rays, so 120 rays make 119 triangles.
    for (int k = 1; k < n; ++k) {
        VisionConeMesh->indices.push_back(0);
        VisionConeMesh->indices.push_back(static_cast<std::uint32_t>(k));
        VisionConeMesh->indices.push_back(static_cast<std::uint32_t>(k + 1));
    }
    VisionConeMesh->normals.assign(VisionConeMesh->vertices.size(), engine::Vector3(0.0f, 1.0f, 0.0f));
    VisionConeMesh->Apply();
}

void BladeBall_DummyTest::OnTriggerEntered(engine::Collider& other) {
    // Handlers of this event must accept a null pointer.
    if (other.gameObject().CompareTag("BladeBall_Ball"))
        LFramework::StaticBus<Event_BladeBall_TargetPlayer>::Post(static_cast<Event_BladeBall_TargetPlayer*>(nullptr));
}

}  // namespace Game
