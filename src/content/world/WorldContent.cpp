/*
 * Connects the world's layer numbers and sounds to engine services. InstallWorld gives the asset
 * registry a factory for the layer masks, has the synthesised sounds registered, and hands the
 * follow camera the sphere cast that it measures free distance with.
 */
#include "content/world/WorldContent.h"

#include "content/world/Layers.h"
#include "content/world/WorldSounds.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/render/FreeLookCamera.h"
#include "game/data/FactoryConfig.h"

namespace content {

using namespace engine;

void InstallWorld(Assets& assets) {
    assets.Register(Game::FactoryConfig::path(), [] {
        return std::make_unique<Game::FactoryConfig>(Game::FactoryConfig::Fields{
            ._layerMaskDefault = layers::kSolidMask, ._layerMaskLadder = layers::Bit(layers::kLadder)});
    });
    world::RegisterWorldSounds(assets);
    // The follow camera pulls in against what avatars stand on, not against avatars or scenery.
    FreeLookCamera::SetObstructionQuery(
        [](const Vector3& origin, const Vector3& direction, float maxDistance, float radius) {
            RaycastHit hit;
            // Triggers are ignored, so a trigger volume does not pull the camera in. With nothing
            // in the way the full maxDistance is returned, and `hit` is read only after a hit.
            const bool blocked = Physics::SphereCast(origin, radius, direction, hit, maxDistance, layers::kSolidMask,
                                                     QueryTriggerInteraction::Ignore);
            return blocked ? hit.distance : maxDistance;
        });
}

}  // namespace content
