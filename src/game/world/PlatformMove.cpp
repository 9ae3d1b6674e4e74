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
    _driven.ManualUpdate(dt);
    goalPosition = platform.position();
    goalRotation = platform.rotation();
    // The mover took its starting pose before asking and sets the goal after, carrying whoever
    // stands on it: putting the platform back in between would only move it twice more.
}

}  // namespace Game
