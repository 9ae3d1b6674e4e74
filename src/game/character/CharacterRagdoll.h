#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "framework/core/MonoCached.h"

namespace engine {
class Collider;
class Rigidbody;
class Transform;
}  // namespace engine

namespace Game {

/// One bone of the rig.
struct CharacterRagdollPart {
    engine::Ref<engine::Transform> transform;
    engine::Ref<engine::Rigidbody> rigidbody;
    engine::Ref<engine::Collider> collider;
};

struct CharacterRagdollFields {
    std::vector<CharacterRagdollPart> _parts;
    float _explodeForce = 0.0f;   // N of the burst at the rig's root
    float _explodeRadius = 0.0f;  // metres the burst reaches
};

/// The ragdoll rig inside a skin: bones rest kinematic with their colliders off until a death
/// copy of the skin explodes.
class CharacterRagdoll final : public LFramework::MonoCached, private CharacterRagdollFields {
public:
    using Fields = CharacterRagdollFields;
    using Part = CharacterRagdollPart;
    explicit CharacterRagdoll(Fields fields = {}) : CharacterRagdollFields(std::move(fields)) {}

    [[nodiscard]] const std::vector<Part>& parts() const noexcept { return _parts; }
    /// Stops the animation, frees every bone and blows them apart.
    void Explode();
    /// Authoring: collects every body below the root and puts it to rest.
    void GetParts();
};

}  // namespace Game
