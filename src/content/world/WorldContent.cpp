#include "content/world/WorldContent.h"

#include "content/character/CharacterContent.h"
#include "content/world/Layers.h"
#include "content/world/WorldSounds.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/render/FreeLookCamera.h"
#include "game/ai/AI.h"
#include "game/ai/AIAvoidance.h"
#include "game/character/Character.h"
#include "game/data/FactoryConfig.h"

namespace content {

using namespace engine;

namespace {

void BuildRunner(GameObject& root) {
    BuildAvatar(root);
    GameObject& probe = GameObject::Create("Foward", &root.transform());
    root.Add<Game::AI>({._character = root.Get<Game::Character>(), ._characterFoward = &probe.transform()});
    root.Add<Game::AIAvoidance>(
        {._layerMaskCharacter = layers::Bit(layers::kCharacter), ._layerMaskObstacle = layers::kSolidMask});
}

}  // namespace

void InstallWorld(Assets& assets) {
    assets.Register(Game::FactoryConfig::path(), [] {
        return std::make_unique<Game::FactoryConfig>(Game::FactoryConfig::Fields{
            ._layerMaskDefault = layers::kSolidMask, ._layerMaskLadder = layers::Bit(layers::kLadder)});
    });
    world::RegisterWorldSounds(assets);
    assets.RegisterTemplate(kRunnerTemplate, BuildRunner);
    // The follow camera pulls in against what avatars stand on, not against avatars or scenery.
    FreeLookCamera::SetObstructionQuery(
        [](const Vector3& origin, const Vector3& direction, float maxDistance, float radius) {
            RaycastHit hit;
            const bool blocked = Physics::SphereCast(origin, radius, direction, hit, maxDistance, layers::kSolidMask,
                                                     QueryTriggerInteraction::Ignore);
            return blocked ? hit.distance : maxDistance;
        });
}

}  // namespace content
