#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "engine/physics/Physics.h"
#include "framework/core/MonoCached.h"

namespace Game {

class AI;

/// Segment end points are in the local space of the transform each probe is relative to.
struct AIAvoidanceFields {
    int _layerMaskCharacter = 0;
    int _layerMaskObstacle = engine::kAllLayers;
    engine::Vector3 _checkBlockStart{0.0f, 0.1f, 0.0f};  // relative to the AI's probe transform
    engine::Vector3 _checkBlockEnd{0.0f, 0.1f, 1.0f};
    engine::Vector3 _checkCharacterStart{0.0f, 0.1f, 0.0f};  // relative to the avatar
    engine::Vector3 _checkCharacterEnd{0.0f, 0.1f, 1.0f};
    engine::Vector3 _checkFallStart{0.0f, 0.5f, 0.4f};  // relative to the avatar
    engine::Vector3 _checkFallEnd{0.0f, -0.5f, 0.4f};
};

/// The runner's three probe rays: a wall ahead, a gap or deadly floor ahead, a character ahead.
class AIAvoidance final : public LFramework::MonoCached, private AIAvoidanceFields {
public:
    using Fields = AIAvoidanceFields;
    explicit AIAvoidance(Fields fields = {}) : AIAvoidanceFields(fields) {}

    void Awake() override;

    /// A ray from `start` to `end`, both in `relativeTransform`'s space; an empty hit when clear.
    [[nodiscard]] static engine::RaycastHit GetRaycastHit(const engine::Vector3& start, const engine::Vector3& end,
                                                          const engine::Transform& relativeTransform, int layerMask);
    /// A wall or a step too steep to walk (45° or more from the probe's up).
    [[nodiscard]] bool IsObstacleAhead() const;
    /// Nothing underfoot 0.4 m ahead within 0.5 m down, or deadly floor there.
    [[nodiscard]] bool IsFallAhead() const;
    [[nodiscard]] bool IsCharacterAhead() const { return GetCharacterAhead() != nullptr; }
    [[nodiscard]] engine::Collider* GetCharacterAhead() const;

private:
    engine::Ref<AI> _ai;
};

}  // namespace Game
