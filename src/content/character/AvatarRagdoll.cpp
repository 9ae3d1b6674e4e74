#include "content/character/AvatarRagdoll.h"

#include "content/character/AvatarBody.h"
#include "content/world/Layers.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/character/CharacterRagdoll.h"

namespace content::avatar {

using namespace engine;

namespace {

// The burst is a force over one physics step (0.02 s): about 4 m/s for a limb near the root,
// enough to scatter the pieces over a few metres without flinging them off the level.
constexpr float kExplodeForce = 260.0f;  // N
constexpr float kExplodeRadius = 2.5f;   // m

// Masses close together, so the burst sends every piece about as far. The pieces stay on the
// avatars' layer: the follow camera watches the burst instead of pulling in against it.
void Body(Transform& joint, float mass) {
    joint.gameObject().SetLayer(layers::kCharacter);
    joint.gameObject().Add<Rigidbody>({._mass = mass, ._isKinematic = true, ._drag = 0.2f, ._angularDrag = 0.6f});
}

void Limb(Transform& joint, float radius, float height, float centreY, float mass) {
    Body(joint, mass);
    joint.gameObject().Add<CapsuleCollider>({._center = {0, centreY, 0}, ._radius = radius, ._height = height});
}

}  // namespace

void BuildRagdoll(Rig& rig) {
    Body(*rig.hips, 1.2f);
    rig.hips->gameObject().Add<BoxCollider>({._size = {0.54f, 0.26f, 0.38f}});
    Body(*rig.torso, 1.4f);
    rig.torso->gameObject().Add<BoxCollider>({._center = {0, 0.2f, 0}, ._size = {0.6f, 0.48f, 0.42f}});
    Body(*rig.head, 1.0f);
    rig.head->gameObject().Add<SphereCollider>({._center = rig.shell.centre, ._radius = 0.3f});
    for (Transform* arm : {rig.armL, rig.armR}) Limb(*arm, 0.095f, 0.52f, -0.2f, 0.8f);
    for (Transform* leg : {rig.legL, rig.legR}) Limb(*leg, 0.115f, 0.38f, -0.15f, 1.0f);
    for (Transform* shin : {rig.shinL, rig.shinR}) Limb(*shin, 0.1f, 0.36f, -0.17f, 0.8f);
    auto& ragdoll = rig.rig->gameObject().Add<Game::CharacterRagdoll>(
        {._parts = {}, ._explodeForce = kExplodeForce, ._explodeRadius = kExplodeRadius});
    ragdoll.GetParts();
}

}  // namespace content::avatar
