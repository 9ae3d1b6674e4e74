#include "game/character/CharacterRagdoll.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Game {

void CharacterRagdoll::Explode() {
    if (engine::Animator* animator = gameObject().Get<engine::Animator>()) animator->SetEnabled(false);
    // The engine draws a skin's nodes wherever they are, so no renderer needs waking up.
    engine::Transform& root = transform();
    for (const Part& part : _parts) {
        if (engine::Collider* collider = part.collider.Get()) collider->SetEnabled(true);
        engine::Rigidbody* body = part.rigidbody.Get();
        if (body) body->SetKinematic(false);
        if (engine::Transform* bone = part.transform.Get()) bone->SetParent(&root, true);
        if (body) body->AddExplosionForce(_explodeForce, root.position(), _explodeRadius);
    }
}

void CharacterRagdoll::GetParts() {
    _parts.clear();
    for (engine::Rigidbody* body : gameObject().GetAllInChildren<engine::Rigidbody>(true)) {
        engine::Collider* collider = body->gameObject().Get<engine::Collider>();
        _parts.push_back({&body->transform(), body, collider});
        // A living skin carries its bones: still, and touching nothing.
        body->SetKinematic(true);
        if (collider) collider->SetEnabled(false);
    }
}

}  // namespace Game
