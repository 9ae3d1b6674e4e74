#pragma once

#include "engine/core/Component.h"

namespace engine {
class MeshRenderer;
}

namespace content {

struct GroundShadowFields {
    float _size = 0.95f;       // metres across while standing
    float _reach = 30.0f;      // metres looked down for ground
    float _fadeHeight = 8.0f;  // metres above ground at which the shadow has shrunk the most
    float _smallest = 0.45f;   // its size there, as a fraction
};

/// A soft dark disc on the ground straight below the avatar, so a jump can be judged: the sun's
/// shadow falls aslant and is gone behind the next platform, this one never is. It shrinks as the
/// avatar rises. Unless every frame is drawn it is placed only as a picture is about to show it.
class GroundShadow final : public engine::Component, private GroundShadowFields {
public:
    using Fields = GroundShadowFields;
    explicit GroundShadow(Fields fields = {}) : GroundShadowFields(fields) {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    /// Finds the ground below the owner and lies on it, or hides when there is none in reach.
    void Place();

private:
    engine::MeshRenderer* _renderer = nullptr;
};

}  // namespace content
