#include "game/world/PlatformMove.h"

#include "engine/core/GameObject.h"
#include "framework/animation/AnimationSequence.h"

namespace Game {

void PlatformMove::Start() {
    _animationSequence = gameObject().GetInChildren<LFramework::AnimationSequence>();
    if (_animationSequence) _driven = _animationSequence->sequence();
    if (auto* mover = gameObject().Get<engine::PhysicsMover>()) mover->SetController(this);
}

void PlatformMove::UpdateMovement(engine::Vector3& goalPosition, engine::Quaternion& goalRotation, float dt) {
    engine::Transform& platform = transform();
    const engine::Vector3 position = platform.position();
    const engine::Quaternion rotation = platform.rotation();
    _driven.ManualUpdate(dt);
    goalPosition = platform.position();
    goalRotation = platform.rotation();
    // The mover itself takes the platform there, carrying whoever stands on it.
    platform.SetPositionAndRotation(position, rotation);
}

}  // namespace Game
