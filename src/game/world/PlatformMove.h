#pragma once

#include "engine/core/Handle.h"
#include "engine/motor/PhysicsMover.h"
#include "engine/tween/Tween.h"
#include "framework/core/MonoCached.h"

namespace LFramework {
class AnimationSequence;
}

namespace Game {

/// Moves its platform along an authored animation sequence that it drives by hand, one physics
/// step at a time, so that the mover carries riders smoothly instead of the tween jerking it.
class PlatformMove final : public LFramework::MonoCached, public engine::IMoverController {
public:
    void Start() override;
    void UpdateMovement(engine::Vector3& goalPosition, engine::Quaternion& goalRotation, float dt) override;
    /// Its sequence is a function of the time played.
    [[nodiscard]] bool TimeAlone() const override { return true; }

private:
    engine::Ref<LFramework::AnimationSequence> _animationSequence;
    engine::Tween _driven;  // taken once: asking the sequence again after it ends would build a new one
};

}  // namespace Game
