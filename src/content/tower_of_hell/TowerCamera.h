#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/FreeLookCamera.h"

namespace content::tower {

struct TowerCameraFields {
    engine::Ref<engine::FreeLookCamera> _rig{};
    engine::Ref<engine::Transform> _avatar{};
    float _turnSpeed = 120.0f;  // degrees a second the heading swings round to the climb
};

/// Inside the ring the follow rig would back into the wall and end up in the avatar's head. This
/// swings it, while the player does not turn it, to look along the spiral the floors climb, where
/// the corridor is clear and the next stone lies ahead and above.
class TowerCamera final : public engine::Component, private TowerCameraFields {
public:
    using Fields = TowerCameraFields;
    explicit TowerCamera(Fields fields = {}) : TowerCameraFields(std::move(fields)) {}

    void Start() override;
    void LateUpdate() override;
};

}  // namespace content::tower
